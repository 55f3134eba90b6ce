/*
 * Fills an AppOptions from the command line and finds the default folder for saves. AddGameOptions
 * declares the options, and nothing is read until ReadCommandLine parses. The parsers for size and
 * seed run inside that parse, so the errors they throw reach its catch and become an exit code.
 */
#include "app/GameOptions.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/core/Error.h"

namespace rollcall {
namespace {

// The long side of a 4K screen: a window larger than any screen shows nothing more, and costs its pixels all the same.
constexpr int SmallestSide = 64, LargestSide = 3840;

engine::IVec2 ParseSize(const std::string& text) {
    std::istringstream stream(text);
    engine::IVec2 size;
    char by = 0;
    stream >> size.x >> by >> size.y;
    // The text must end right after the second number, so 540x960px is refused. Clamping stands in
    // for a range check: 5000x960 becomes 3840x960, differs from what was read, and is refused
    // too.
    if (!stream || !stream.eof() || by != 'x' || size != glm::clamp(size, SmallestSide, LargestSide)) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}, such as 540x960, not {}", SmallestSide,
                                  LargestSide, text));
    }
    return size;
}

// Any seed is as good as another, so one that is not a seed is refused rather than made into one.
std::uint64_t ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    // Takes neither a sign nor leading spaces, and reports a number too large for 64 bits. For 12a
    // it succeeds but stops at the a, which only the comparison with the end catches.
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    if (text.empty() || error != std::errc() || stop != end) {
        throw CLI::ValidationError("--seed", fmt::format("expected a whole number from 0 to {}, not {}",
                                                         std::numeric_limits<std::uint64_t>::max(), text));
    }
    return seed;
}

}  // namespace

void AddGameOptions(CLI::App& program, AppOptions& options) {
    options.contentRoots = {ROLLCALL_CONTENT_DIR};
    program.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("error: {}\n", error.what()); });
    program.add_option("--data-dir", options.dataDir, "Where saves are kept");
    program
        .add_option("--content", options.contentRoots, "The content folder; several, with commas, are searched in turn")
        ->delimiter(',')
        ->check(CLI::ExistingDirectory);
    // This callback and the two below keep a reference to options and run during the parse, so
    // options must still exist then.
    program.add_option_function<std::string>(
        "--platform", [&options](const std::string& file) { options.platformFile = file; },
        "The settings of the local stand-ins for ads, statistics and remote values");
    program.add_option_function<std::string>(
        "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
        fmt::format("The picture's size (540x960), each side from {} to {}", SmallestSide, LargestSide));
    program.add_option_function<std::string>(
        "--seed", [&options](const std::string& text) { options.seed = ParseSeed(text); },
        "The seed of all randomness, a whole number");
}

std::optional<int> ReadCommandLine(CLI::App& program, int argc, char** argv) {
    try {
        program.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, with code 0. The library's various
        // other codes all become 1.
        return program.exit(error) == 0 ? 0 : 1;
    }
}

std::filesystem::path DefaultDataDir() {
    // Only an absolute path names a place, whatever the folder the game is started in.
    const auto folder = [](const char* variable) {
        // An unset, empty or relative value gives no folder, and the next variable is tried: with
        // XDG_DATA_HOME=saves and HOME=/home/player, the result is
        // /home/player/.local/share/rollcall.
        const char* value = std::getenv(variable);
        const std::filesystem::path path(value ? value : "");
        return path.is_absolute() ? std::optional(path) : std::nullopt;
    };
    if (const auto dataHome = folder("XDG_DATA_HOME")) return *dataHome / "rollcall";
    if (const auto home = folder("HOME")) return *home / ".local/share/rollcall";
    throw engine::FatalError(
        "The data folder cannot be found, since neither XDG_DATA_HOME nor HOME names a folder: give one with "
        "--data-dir");
}

}  // namespace rollcall
