/*
 * Turns the command line into playtest::Options and hands them to playtest::Play, with a callback
 * that prints each report. Run goes in a fixed order: declare the options, parse them, fill in
 * what parsing left open, play. An exception on the way ends as an error line and exit code 1.
 */
#include <cstdlib>
#include <limits>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/GameOptions.h"
#include "engine/core/Log.h"
#include "playtest/Playtest.h"
#include "playtest/ScratchDir.h"

namespace {

int Run(int argc, char** argv) {
    using playtest::BotKind;
    const std::map<std::string, BotKind> bots{{"careful", BotKind::Careful},
                                              {"idle", BotKind::Idle},
                                              {"reckless", BotKind::Reckless},
                                              {"monkey", BotKind::Monkey}};
    playtest::Options options;
    std::string bot = "careful";
    bool verbose = false;

    const CLI::Range positive(1, std::numeric_limits<int>::max());
    CLI::App program("Lets a bot play Rollcall on a simulated clock, and reports each run as a line of JSON.");
    rollcall::AddGameOptions(program, options.game);
    program.add_option("--bot", bot, "Who plays")->check(CLI::IsMember(bots));
    program.add_option("--level", options.level, "The level to start at")->check(positive);
    program.add_option("--runs", options.runs, "Stop after so many runs (1)")->check(positive);
    program.add_option("--frames", options.frames, "Stop after so many frames instead")->check(positive);
    program.add_option("--fps", options.fps, "The simulated frame rate (60)")->check(CLI::Range(10, 1000));
    program.add_flag("--draw", options.draw, "Render every frame, offscreen");
    program.add_option("--shots", options.shots, "A folder for a picture of each second and each window");
    program.add_flag(
        "--back", options.back,
        "With --shots, also picture what the back key brings up over each window, in place of each second");
    program.add_flag("--verbose", verbose, "Print the whole log, not only warnings and errors");
    // What follows counts on a finished parse: a bot named on the command line has passed IsMember
    // by then, and the default is a key of the map too, so at() finds it.
    if (const std::optional<int> exitCode = rollcall::ReadCommandLine(program, argc, argv)) return *exitCode;
    options.bot = bots.at(bot);

    // Declared outside the condition, so that a scratch folder lasts until Run returns, after the
    // last run is played.
    std::optional<playtest::ScratchDir> scratch;
    if (options.game.dataDir.empty()) options.game.dataDir = scratch.emplace("playtest").path();
    const auto printer = engine::Log::Printer(verbose ? engine::Log::Level::Info : engine::Log::Level::Warning);
    // Flushed after each line, so that a program reading through a pipe gets a report at once and
    // not when the buffer fills.
    const auto print = [](const engine::Json& report) {
        fmt::print("{}\n", report.Dump());
        std::fflush(stdout);
    };
    return playtest::Play(options, print) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
