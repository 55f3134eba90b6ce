#pragma once

#include "app/App.h"

namespace CLI {
class App;
}

namespace rollcall {

// Declares the options that every program which runs the game takes, with the shipped content as the default.
void AddGameOptions(CLI::App& program, AppOptions& options);

// Where a player's saves live.
std::filesystem::path DefaultDataDir();

}  // namespace rollcall
