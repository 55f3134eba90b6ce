#include "app/GameOptions.h"

#include <cstdlib>
#include <sstream>

#include <CLI/CLI.hpp>

namespace rollcall {
namespace {

engine::IVec2 ParseSize(const std::string& text) {
    constexpr int Smallest = 64, Largest = 8192;
    std::istringstream stream(text);
    engine::IVec2 size;
    char by = 0;
    stream >> size.x >> by >> size.y;
    if (!stream || !stream.eof() || by != 'x' || size != glm::clamp(size, Smallest, Largest)) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 64 to 8192, such as 540x960");
    }
    return size;
}

}  // namespace

void AddGameOptions(CLI::App& program, AppOptions& options) {
    options.contentRoots = {ROLLCALL_CONTENT_DIR};
    program.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + "\n"; });
    program.add_option("--data-dir", options.dataDir, "Where saves are kept");
    program
        .add_option("--content", options.contentRoots, "The content folder; several, with commas, are searched in turn")
        ->delimiter(',')
        ->check(CLI::ExistingDirectory);
    program.add_option_function<std::string>(
        "--platform", [&options](const std::string& file) { options.platformFile = file; },
        "The settings of the local stand-ins for ads, statistics and remote values");
    program.add_option_function<std::string>(
        "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
        "The picture's size (540x960)");
    program.add_option("--seed", options.seed, "The seed of all randomness");
}

std::filesystem::path DefaultDataDir() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    const std::filesystem::path dataHome = variable("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / "rollcall";
}

}  // namespace rollcall
