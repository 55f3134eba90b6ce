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

// What the check has against a file under Levels with this text; empty if nothing.
std::string Complaint(const std::string& text) {
    test::TestEngine world;
    RegisterGameTypes(engine::Service<engine::TypeRegistry>());
    engine::Content::Put("Levels/Draft", text);
    try {
        CheckFile("Levels/Draft");
    } catch (const engine::ContentError& error) {
        return error.what();
    }
    return {};
}

std::string LevelWith(std::string_view overrides, std::string_view rung = R"("@Rungs/2")") {
    return fmt::format(R"({{"template": "@Track/Level", "LevelMaxVehicleMode": {{"_mode": {}}}, "overrides": {{{}}}}})",
                       rung, overrides);
}

TEST(Check, NamesTheLevelAndWhatItLacks) {
    EXPECT_EQ(Complaint(LevelWith("")), "");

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

std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return std::move(text).str();
}

// The errors of the whole check on this content.
std::vector<std::string> CheckErrors(const std::filesystem::path& content) {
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
    EXPECT_THAT(CheckErrors(content.path()), testing::IsEmpty());

    const std::string level = ReadFile(content.path() / "Levels/01.json");
    const std::string road = R"("@Track/Road", "scale": [1, 1, )";
    ASSERT_NE(level.find(road), std::string::npos);
    std::string backwards = level;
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
        const std::string shipped = ReadFile(path);
        std::filesystem::remove(path);
        if (text) std::ofstream(path) << *text;
        EXPECT_THAT(CheckErrors(content.path()),
                    testing::Contains(testing::AllOf(testing::HasSubstr(named), testing::HasSubstr(why))));
        std::ofstream(path) << shipped;
    }
}

// In place of a level: what stands there is named for what it is, never as a file that is not there, and is not
// waited on.
TEST(Check, SaysWhatStandsWhereAFileShouldBe) {
    namespace fs = std::filesystem;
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
        const bool isLink = stray <= test::Stray::LinkLoop;
        cases.push_back({test::Name(stray), [&, stray] { test::Place(stray, level, elsewhere.path() / "outside"); },
                         isLink                       ? "it is a symbolic link"
                         : stray == test::Stray::Pipe ? "it is a named pipe"
                                                      : "it is a folder"});
    }
    cases.push_back({"a link to a device",
                     [&] {
                         fs::remove(level);
                         fs::create_symlink("/dev/zero", level);
                     },
                     "it is a symbolic link"});
    // Sparse: it takes no room.
    cases.push_back({"a file of 100 MB", [&] { fs::resize_file(level, size_t{100} << 20); }, "larger than 1 MB"});
    cases.push_back(
        {"a file of 1 MB and a byte", [&] { fs::resize_file(level, (size_t{1} << 20) + 1); }, "larger than 1 MB"});
    if (::geteuid() != 0)
        cases.push_back({"a file that cannot be read", [&] { ::chmod(level.c_str(), 0); }, "permission denied"});

    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.what);
        fs::remove_all(level);
        std::ofstream(level) << shipped;
        refusal.place();
        test::WithoutWaitingOn(level, [&] {
            const std::vector<std::string> errors = CheckErrors(content.path());
            EXPECT_THAT(errors, testing::Contains(testing::AllOf(testing::HasSubstr("Levels/01.json"),
                                                                 testing::HasSubstr(refusal.why))));
            EXPECT_THAT(errors, testing::Not(testing::Contains(testing::HasSubstr("no such file"))));
        });
        fs::remove_all(level);
    }
}

}  // namespace
}  // namespace rollcall::view
