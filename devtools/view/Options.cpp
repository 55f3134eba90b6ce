/*
 * Reads the command line into the fields of Options and checks it on the way. The parser fills
 * most fields directly; views and sizes arrive as text and are converted once parsing is done. The
 * readers throw the parser's own kind of error, so a bad size ends in the same handler as an
 * unknown option, which prints it and sets exitCode.
 */
#include "view/Options.h"

#include <map>
#include <sstream>

#include <CLI/CLI.hpp>

namespace rollcall::view {
namespace {

// Takes a whole text or nothing: "540x960" gives 540 and 960, while "540x" lacks a number and
// "540x960p" leaves a letter unread, so both give nullopt.
template <class Pair>
std::optional<Pair> ReadPair(const std::string& text, char separator) {
    std::istringstream in(text);
    Pair pair;
    char between = 0;
    if (in >> pair.x >> between >> pair.y && between == separator && in.eof()) return pair;
    return std::nullopt;
}

engine::IVec2 ReadSize(const std::string& text) {
    constexpr int Smallest = 16;
    constexpr int Largest = 4096;
    const auto size = ReadPair<engine::IVec2>(text, 'x');
    // A size is in range if clamping leaves it as it was: 8x960 would become 16x960, and so is
    // refused.
    if (size && glm::clamp(*size, Smallest, Largest) == *size) return *size;
    throw CLI::ValidationError(text, "a size is written like 540x960, each side from 16 to 4096");
}

// Pitch comes first, then yaw; roll is 0. The text is kept as the name, because "chase" is told
// apart by it alone: its zero angles are not used, whereas "0:0" is an ordinary view with those
// angles.
Angle ReadAngle(const std::string& text) {
    static const std::map<std::string, engine::Vec2> named{
        {"front", {5, 180}}, {"quarter", {20, 220}}, {"side", {0, 270}}, {"back", {5, 0}},
        {"game", {32, 0}},   {"behind", {25, 325}},  {"top", {89, 0}},   {"chase", {0, 0}}};
    const auto angles = named.contains(text) ? named.at(text) : ReadPair<engine::Vec2>(text, ':');
    if (!angles) throw CLI::ValidationError(text, "not a known view, nor PITCH:YAW");
    return {text, {*angles, 0}};
}

}  // namespace

Options::Options(int argc, char** argv) {
    std::vector<std::string> viewNames;
    std::vector<std::string> screenSizes{"540x960"};
    std::string cellSize = "320x320";

    CLI::App app("Makes a contact sheet of content, or checks all of it. Lists are separated by commas.");
    // Each use of a list option takes a single argument, to be split at the commas. Otherwise
    // "--view front,side Vehicles" would take the subject as a third view.
    const auto list = [&](const char* name, auto& values, const char* help) {
        return app.add_option(name, values, help)->delimiter(',')->allow_extra_args(false);
    };
    auto* pictured = app.add_option("subjects", subjects,
                                    "Templates, meshes, pictures or whole folders, by their path below the content "
                                    "folder; or the JSON text of a template");
    pictured->needs(app.add_option("--out", out, "The PNG file to write"));
    app.add_flag("--check", check, "Start the game up to its first level, then load and validate every file")
        ->excludes(pictured);
    app.add_option("--sounds", sounds, "Write every sound of the content as WAV files into this folder")
        ->excludes(pictured);
    list("--content", content, "Content folders, searched in order")->check(CLI::ExistingDirectory);
    list("--view", viewNames,
         "quarter (the default), front, side, back, game, behind, top, chase (the game's camera, at its distance "
         "for the vehicle, on the first screen size; --cell crops it), or PITCH:YAW");
    list("--at", trackPositions, "Look down the track from behind these Z positions, with sky and fog");
    // Studio::Shoot reads these by index from 0 to 2, so a shorter list must not get through.
    list("--chase", chase, "The camera for --at: height, distance behind, pitch (9,12,24)")->expected(3);
    list("--screen", screenSizes, "Screen sizes, for interface templates and --at (540x960)");
    list("--time", times, "Seconds to simulate first")->check(CLI::Range(0.0, 600.0));
    list("--variant", variants, "Animator triggers to set first; fewest or most fills the seats of a vehicle");
    app.add_option("--cell", cellSize, "The size of one picture (320x320)");
    app.add_option("--columns", columns, "Pictures in a row")->check(CLI::PositiveNumber);
    app.add_flag("--live", live, "Leave the game's own components enabled; nothing is injected into them");

    try {
        app.parse(argc, argv);
        // No single option is required, only one of these three, which can be told only after
        // parsing.
        if (!check && sounds.empty() && subjects.empty()) throw CLI::RequiredError("A subject, --check or --sounds");
        // The default view stands in only when nothing else asks for pictures: with --at alone the
        // angles stay empty, and just the track is shot.
        if (viewNames.empty() && trackPositions.empty()) viewNames.emplace_back("quarter");
        for (const std::string& name : viewNames) angles.push_back(ReadAngle(name));
        for (const std::string& size : screenSizes) screens.push_back(ReadSize(size));
        cell = ReadSize(cellSize);
        if (content.empty()) content.emplace_back(ROLLCALL_CONTENT_DIR);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as an error too, with the code 0. Every other code
        // becomes 1, and after a good parse exitCode stays empty.
        exitCode = app.exit(error) == 0 ? 0 : 1;
    }
}

}  // namespace rollcall::view
