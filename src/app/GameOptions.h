#pragma once

#include <optional>

#include "app/App.h"

namespace CLI {
class App;
}

namespace rollcall {

// Declares the options that every program which runs the game takes, with the shipped content as the default.
void AddGameOptions(CLI::App& program, AppOptions& options);

// Reads the command line. Where the program ends at once, the exit code: 0 once the help is shown, 1 once an option
// that it refuses is named, in one line.
std::optional<int> ReadCommandLine(CLI::App& program, int argc, char** argv);

// Where a player's saves live. Throws a FatalError when the environment names no such place.
std::filesystem::path DefaultDataDir();

}  // namespace rollcall
