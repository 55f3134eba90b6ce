/*
 * Gives the content check things it must accept or refuse and reads what it says. Complaint puts a
 * single text into the content and returns the error that CheckFile throws. CheckErrors runs
 * CheckContent over a whole folder and returns the errors it logged. The folder tests work on a
 * temporary copy of the shipped content, in which one file at a time is broken and then restored,
 * so each case has to start from an intact copy.
 */
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/GameTypes.h"
#include "engine/assets/Content.h"
#include "engine/core/Error.h"
#include "support/engine/Strays.h"
#include "support/engine/TestEngine.h"
#include "view/Check.h"

namespace rollcall::view {
namespace {

// What the check has against a file with this text, under Levels unless told; empty if nothing.
std::string Complaint(const std::string& text, const std::string& path = "Levels/Draft") {
    // Each call has an engine of its own, as the cases put different texts under the same path.
    test::TestEngine world;
    RegisterGameTypes(engine::Service<engine::TypeRegistry>());
    engine::Content::Put(path, text);
    try {
        // Only a ContentError counts as a complaint. Any other exception passes through and fails
        // the test instead of being taken for a refusal.
        CheckFile(path);
    } catch (const engine::ContentError& error) {
        return error.what();
    }
    return {};
}

// With a finish ahead of the start, unless the overrides place one.
std::string LevelWith(std::string_view overrides, std::string_view rung = R"("@Rungs/2")") {
    std::string all(overrides);
    // Looks for the key with its closing quote and colon, so an override of "Finish/Line" or
    // "Finish/Prepare" still gets the default finish 100 ahead. The comma is added only if there
    // are overrides to follow it.
    if (all.find(R"("Finish":)") == std::string::npos)
        all = fmt::format(R"("Finish": {{"position": [0, 0, 100]}}{}{})", all.empty() ? "" : ", ", all);
    return fmt::format(R"({{"template": "@Track/Level", "LevelMaxVehicleMode": {{"_mode": {}}}, "overrides": {{{}}}}})",
                       rung, all);
}

TEST(Check, NamesTheLevelAndWhatItLacks) {
    // The unchanged level must pass, or the complaints below could come from the helper's text and
    // not from the override.
    EXPECT_EQ(Complaint(LevelWith("")), "");

    // A finish can be lacking in several ways: not there, inactive, or with a line that is no
    // trigger. The last case is a rung whose vehicles do not agree on the number of seats.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"Level": {}})", "a finish"},
        {LevelWith(R"("Finish": {"active": false})"), "a finish"},
        {LevelWith(R"("Finish/Line": {"BoxCollider": {"_isTrigger": false}})"), "a finish"},
        {LevelWith(R"("Finish/Prepare": {"active": false})"), "a preparation trigger"},
        {LevelWith(R"("Finish/Prepare": {"BoxCollider": {"enabled": false}})"), "a preparation trigger"},
        {R"({"template": "@Track/Level"})", "a highest rung"},
        {LevelWith(R"("Items": {"name": "Things"})"), "a child named Items"},
        {LevelWith("", R"({"type": "VehicleMode", "main": {"dummy": "@Vehicles/Car"},
                           "alt1": {"dummy": "@Vehicles/Buggy"}, "alt2": {"dummy": "@Vehicles/Bus"}})"),
         "has 13 seats but"},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_THAT(Complaint(text), testing::AllOf(testing::HasSubstr("Levels/Draft"), testing::HasSubstr(complaint)))
            << text;
    }
}

// Each bound that the authoring page states, crossed, in the file and the place that cross it.
TEST(Check, RefusesWhatLiesPastTheBoundsItStatesAndNamesTheFileAndThePlace) {
    const auto finishAt = [](std::string_view z) {
        return LevelWith(fmt::format(R"("Finish": {{"position": [0, 0, {}]}})", z));
    };
    const auto road = [](std::string_view scale) {
        return LevelWith(
            fmt::format(R"("Track": {{"children": [{{"template": "@Track/Road", "scale": {}}}]}})", scale));
    };
    const auto windows = [](std::string_view json) {
        return fmt::format(R"({{"type": "GameCoreSettings", {}}})", json);
    };
    const auto particles = [](std::string_view json) { return fmt::format(R"({{"ParticleSystem": {}}})", json); };
    // The opening move counts as well, so 200000 lines are reported as 200001 segments, and the
    // 1999 accepted below make 2000.
    const auto drawing = [](int lines) {
        std::string path = "M0 0";
        for (int line = 0; line < lines; ++line) path += " L1 1";
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><path d="{}"/></svg>)",
                           path);
    };
    // Values on or just inside a bound must pass, which shows that the bounds are inclusive: a
    // finish at 800 is accepted and 800.5 refused, a delay of 5 s is accepted and 5.5 refused.
    for (const auto& [text, path] : {std::pair{finishAt("800"), "Levels/Draft"},
                                     {road("[1, 1, 0.01]"), "Levels/Draft"},
                                     {windows(R"("uiWindows": {"winWindowShowDelay": 5})"), "Settings/Draft"},
                                     {particles(R"({"burst": 1000, "rate": 1000, "lifetime": 1})"), "Effects/Draft"},
                                     {drawing(1999), "Sprites/Draft.svg"}}) {
        // Only the first 200 characters are printed, since a drawing runs to thousands.
        EXPECT_EQ(Complaint(text, path), "") << text.substr(0, 200);
    }

    struct Case {
        std::string text;
        const char* path;
        const char* complaint;
    };
    // Covers both sides of a bound where there are two, and values far beyond it, such as 1e30,
    // which must be refused with a message like the rest.
    const Case cases[] = {
        {finishAt("-10"), "Levels/Draft", "Finish: the finish is 10 units behind the start"},
        {finishAt("0"), "Levels/Draft", "Finish: the finish is 0 units behind the start"},
        {finishAt("800.5"), "Levels/Draft", "Finish: the finish is 800.5 units ahead of the start; it must be"},
        {finishAt("1e30"), "Levels/Draft", "at most 800 ahead"},
        {road("[1, 1, 0]"), "Levels/Draft", "Track/Road: a scale of [1, 1, 0] leaves no road"},
        {road("0"), "Levels/Draft", "Track/Road: a scale of [0, 0, 0]"},
        {windows(R"("uiWindows": {"winWindowShowDelay": 1e9})"), "Settings/Draft",
         "uiWindows.winWindowShowDelay is 1000000000 s: a window waits from 0 to 5 s"},
        {windows(R"("uiWindows": {"failWindowShowDelay": 5.5})"), "Settings/Draft", "uiWindows.failWindowShowDelay"},
        {windows(R"("ads": {"delayForNoThanksButtonAppear": -1})"), "Settings/Draft",
         "ads.delayForNoThanksButtonAppear is -1 s"},
        {particles(R"({"burst": 2000000000})"), "Effects/Draft", R"(ParticleSystem of Draft: "burst" is 2000000000)"},
        {particles(R"({"burst": 16777217})"), "Effects/Draft", R"("burst" is 16777217)"},
        {particles(R"({"rate": 1e9, "loop": true})"), "Effects/Draft",
         R"(ParticleSystem of Draft: "rate" is 1000000000)"},
        {drawing(200000), "Sprites/Draft.svg", "draws 200001 segments"},
    };
    for (const auto& [text, path, complaint] : cases) {
        // The message has to open with the path of the file, even when the fault lies in a
        // template placed inside it, such as Track/Road.
        EXPECT_THAT(Complaint(text, path), testing::AllOf(testing::StartsWith(path), testing::HasSubstr(complaint)))
            << text.substr(0, 200);
    }
}

// Takes the file whole. One that cannot be opened gives an empty string and no error, so callers
// have to look at what they got.
std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return std::move(text).str();
}

// The errors of the whole check on this content.
std::vector<std::string> CheckErrors(const std::filesystem::path& content) {
    // The recorder has to exist before the check runs, as the errors are read from the log and not
    // returned.
    test::LogRecorder log;
    CheckContent({content});
    return log.TakeErrors();
}

// One file of the content, removed or written anew, and what one error of the check must say.
struct Breakage {
    const char* file;
    std::optional<std::string> text;
    const char* named;
    const char* why;
};

// Each case breaks one file of a copy of the shipped content, and puts it back after.
TEST(Check, RefusesWhatTheGameCannotUseAndNamesTheFile) {
    const test::TempDir content;
    std::filesystem::copy(test::SourceDir() / "content", content.path(), std::filesystem::copy_options::recursive);
    // The untouched copy must give no errors, so that those found below come from the breakage.
    EXPECT_THAT(CheckErrors(content.path()), testing::IsEmpty());

    const std::string level = ReadFile(content.path() / "Levels/01.json");
    const std::string road = R"("@Track/Road", "scale": [1, 1, )";
    // Without this, a search that found nothing would put the minus sign at a meaningless
    // position.
    ASSERT_NE(level.find(road), std::string::npos);
    std::string backwards = level;
    // The sign goes right before the third number, so a scale of [1, 1, 40] would become [1, 1,
    // -40].
    backwards.insert(level.find(road) + road.size(), "-");

    constexpr const char* Absent = "the game looks for it, and it is not there";
    const Breakage cases[] = {
        // Named by the code alone: the start-up finds them or not.
        {"Scenes/Loading.json", std::nullopt, "Scenes/Loading.json", "there is no such file"},
        {"Scenes/GameScene.json", std::nullopt, "Scenes/GameScene.json", "there is no such file"},
        {"PreProjectContext.json", std::nullopt, "PreProjectContext.json", Absent},
        {"ProjectContext.json", std::nullopt, "ProjectContext.json", Absent},
        {"Settings/GameplaySettings.json", std::nullopt, "Settings/GameplaySettings.json", "there is no such file"},
        // Read once the first level stands; looked for, and done without.
        {"Settings/SfxSettings.json", std::nullopt, "Settings/SfxSettings.json", Absent},
        {"Settings/CheatAndDebugSettings.json", std::nullopt, "Settings/CheatAndDebugSettings.json", Absent},
        // Played only at a finish; posed only in vehicles of later rungs.
        {"Characters/Clips/Dance.json", std::nullopt, "Characters/Character.json", R"(no clip or pose "Dance")"},
        {"Characters/Poses/Parts/Blade.json", std::nullopt, "Vehicles/Helicopter.json",
         R"(no clip or pose "Parts/Blade")"},
        {"Levels/Campaign.json", R"({"type": "GCLevelsCollection", "_groups": []})", "Levels/Campaign.json",
         "need a group"},
        {"Levels/01.json", backwards, "Levels/01.json", "scale cannot be negative"},
    };
    for (const auto& [file, text, named, why] : cases) {
        SCOPED_TRACE(file);
        const std::filesystem::path path = content.path() / file;
        // Read before the file is removed, as it is what gets written back.
        const std::string shipped = ReadFile(path);
        std::filesystem::remove(path);
        // The stream is a temporary that closes at the end of the statement, so the text is in the
        // file before the check reads it.
        if (text) std::ofstream(path) << *text;
        // An expectation and not an assertion, so that the file is put back even when the case
        // fails, and the next one starts from whole content.
        EXPECT_THAT(CheckErrors(content.path()),
                    testing::Contains(testing::AllOf(testing::HasSubstr(named), testing::HasSubstr(why))));
        std::ofstream(path) << shipped;
    }
}

// In place of a level: what stands there is named for what it is, never as a file that is not there, and is not
// waited on.
TEST(Check, SaysWhatStandsWhereAFileShouldBe) {
    namespace fs = std::filesystem;
    // The second folder holds what a stray may point to, outside the content being checked.
    const test::TempDir content, elsewhere;
    fs::copy(test::SourceDir() / "content", content.path(), fs::copy_options::recursive);
    const fs::path level = content.path() / "Levels/01.json";
    const std::string shipped = ReadFile(level);

    struct Case {
        const char* what;
        std::function<void()> place;
        const char* why;
    };
    std::vector<Case> cases;
    for (const test::Stray stray : test::Strays) {
        // Depends on the order of the enumeration: everything up to LinkLoop is a kind of link.
        const bool isLink = stray <= test::Stray::LinkLoop;
        // The stray is captured by value, because the loop variable is gone by the time the case
        // runs.
        cases.push_back({test::Name(stray), [&, stray] { test::Place(stray, level, elsewhere.path() / "outside"); },
                         isLink                       ? "it is a symbolic link"
                         : stray == test::Stray::Pipe ? "it is a named pipe"
                                                      : "it is a folder"});
    }
    cases.push_back({"a link to a device",
                     [&] {
                         // The link can only be made once the real file is out of the way. Reading
                         // /dev/zero never comes to an end, so the check has to refuse it before
                         // reading.
                         fs::remove(level);
                         fs::create_symlink("/dev/zero", level);
                     },
                     "it is a symbolic link"});
    // Sparse: it takes no room.
    cases.push_back({"a file of 100 MB", [&] { fs::resize_file(level, size_t{100} << 20); }, "larger than 1 MB"});
    // One byte over, 1048577 in all, to show that the limit is held exactly and not just for huge
    // files.
    cases.push_back(
        {"a file of 1 MB and a byte", [&] { fs::resize_file(level, (size_t{1} << 20) + 1); }, "larger than 1 MB"});
    // Root can read a file whatever its mode, so for root this case would find nothing to refuse.
    if (::geteuid() != 0)
        cases.push_back({"a file that cannot be read", [&] { ::chmod(level.c_str(), 0); }, "permission denied"});

    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.what);
        // The last case may have left a link, a pipe or a folder here. remove_all takes any of
        // them, and does not follow a link to its target.
        fs::remove_all(level);
        std::ofstream(level) << shipped;
        refusal.place();
        // Opening a pipe that nobody writes to can block for good, so the check runs under this
        // guard and a hang does not stop the whole suite.
        test::WithoutWaitingOn(level, [&] {
            const std::vector<std::string> errors = CheckErrors(content.path());
            EXPECT_THAT(errors, testing::Contains(testing::AllOf(testing::HasSubstr("Levels/01.json"),
                                                                 testing::HasSubstr(refusal.why))));
            // Something does stand at the path, so an error saying that there is no such file
            // would mislead whoever has to mend it.
            EXPECT_THAT(errors, testing::Not(testing::Contains(testing::HasSubstr("no such file"))));
        });
        fs::remove_all(level);
    }
}

}  // namespace
}  // namespace rollcall::view
