/*
 * Follows the save through an update of the app and through the player's settings switches. Each
 * case starts a small game on a prepared save, lets the start do its work and reads the file
 * afterwards. An update is recognised by comparing the saved version with the running one; it
 * makes a backup, may move progress back, and stores the new version. Relaunching the same game
 * shows what happens when the versions agree.
 */
#include <gmock/gmock.h>

#include "engine/storage/Storage.h"
#include "framework/QJSgnl.h"
#include "framework/game/SmallGame.h"
#include "framework/modules/IHapticService.h"

namespace rollcall {
namespace {

using engine::Json;
using test::SmallGame;
using testing::ElementsAre;
using testing::HasSubstr;

// Once the copy asked for is written, on the save's own thread.
bool HasBackup(const SmallGame& game, int number) {
    // The flush waits until the save's thread is done. Where no storage is running there is
    // nothing to wait for, and the file is looked for at once.
    if (const auto* storage = engine::FindService<engine::Storage>()) storage->save.Flush();
    return std::filesystem::exists(game.dataDir.path() / fmt::format("save.json.backup-{}", number));
}

std::string RunningVersion() {
    // This game is gone again when the function returns, before the caller builds its own.
    const SmallGame game;
    return AppVersion::version();
}

// A save from one version, with settings that name the version whose update resets progress. The
// level to reset to is counted from one and the saved level from zero, so a resetTo of 3 leaves 2
// in the save.
test::SmallSetup Update(std::string_view from, std::string_view resetFor, int resetTo, int level) {
    return {
        .settings = fmt::format(R"({{"levelsSettings": {{"resetProgressOfLoopedLevels": true,
            "resetProgressForAppVersion": "{}", "resetProgressToLevel": {}}}}})",
                                resetFor, resetTo),
        .save = fmt::format(R"({{"LastRunAppVersion": "{}", "Level": {}}})", from, level),
    };
}

TEST(AppUpdate, TheSaveIsBackedUpOnceAndBeforeProgressIsReset) {
    EXPECT_FALSE(HasBackup(SmallGame(), 1)) << "a first install is no update";

    SmallGame game(Update("0.9.0", RunningVersion(), 2, 50));
    // The backup still holds 50, which proves it was made before the reset brought the level down
    // to 1.
    ASSERT_TRUE(HasBackup(game, 1));
    EXPECT_EQ(game.saved("Level", "save.json.backup-1"), Json(50));
    game.level().Win();
    game.Relaunch();
    EXPECT_FALSE(HasBackup(game, 2));
    // The win made it 2. A second reset would have put it back to 1, but the version is stored by
    // now and the relaunch is no update.
    EXPECT_EQ(game.saved("Level"), Json(2));
}

TEST(AppUpdate, ProgressIsOnlyEverMovedBackAndOnlyByTheNamedUpdate) {
    const std::string now = RunningVersion();
    struct Case {
        std::string from, resetFor;
        int resetTo, level, after;
        std::string error;
    };
    // In order: 50 goes back to 2; 1 is below 2 already and stays; the same version is no update,
    // nor is an older app on a newer save. The last three are settings that can't be followed: a
    // version other than the running one, a level past the last, and one before the first. These
    // leave progress alone and log an error.
    for (const auto& [from, resetFor, resetTo, level, after, error] : std::vector<Case>{
             {"0.9.0", now, 3, 50, 2},
             {"0.9.0", now, 3, 1, 1},
             {now, now, 3, 50, 50},
             {"99.0.0", now, 3, 50, 50},
             {"0.9.0", "0.9.5", 3, 50, 50, "is not the same"},
             {"0.9.0", now, 4, 50, 50, "Can't reset to level 3."},
             {"0.9.0", now, 0, 50, 50, "Can't reset to level -1."},
         }) {
        SCOPED_TRACE(fmt::format("from {}, level {} to {}", from, level, resetTo));
        SmallGame game(Update(from, resetFor, resetTo, level));
        EXPECT_EQ(game.saved("Level"), Json(after));
        // The running version is stored in all cases, even where the reset was refused.
        EXPECT_EQ(game.saved("LastRunAppVersion"), Json(now));
        if (!error.empty()) {
            EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr(error)));
        }
    }
}

// The saved version is overwritten at every start, so one that is no version is named as it goes, and only then: in
// lines that say which file, and quote no more of it than fits on a screen, however long it is.
TEST(AppUpdate, ASavedVersionThatIsNoneIsReplacedWithShortLinesNamingTheFileAndKey) {
    const std::string now = RunningVersion();
    // Ten mebibytes of sevens: copied into a log line as it is, it would break the limit below at
    // once.
    const std::string huge = "\"" + std::string(size_t{10} << 20, '7') + "\"";
    for (const std::string& saved :
         {std::string(R"("1.x")"), std::string(R"("")"), std::string("3"), std::string(R"(["1.0.0"])"), huge}) {
        SCOPED_TRACE(saved.substr(0, 20));
        SmallGame game({.save = fmt::format(R"({{"LastRunAppVersion": {}}})", saved)});
        // The entry of the wrong type is named once its copy is set aside.
        engine::Service<engine::Storage>().save.Flush();
        engine::Service<engine::Storage>().save.Report();
        const std::string file = (game.dataDir.path() / "save.json").string();
        // What a line may add to the file's path, whose length depends on the machine.
        constexpr size_t Longest = 160;
        const std::vector<std::string> errors = game.log.TakeErrors();
        EXPECT_FALSE(errors.empty());
        for (const std::string& error : errors) {
            EXPECT_THAT(error, testing::StartsWith(file + ": "));
            EXPECT_LT(error.size(), file.size() + Longest);
        }
        const auto aboutTheVersion = [&] {
            // The exchange empties the list, so each call counts just the lines since the last
            // one. The check of the exact text has to come before the first call.
            return std::ranges::count_if(std::exchange(game.log.warnings, {}), [](const std::string& line) {
                return line.find("Version") != std::string::npos;
            });
        };
        EXPECT_THAT(game.log.warnings, testing::Contains(fmt::format(
                                           "{}: \"LastRunAppVersion\" held {}, which is no version; it now holds {}.",
                                           file, engine::Log::Excerpt(saved), now)));
        EXPECT_EQ(aboutTheVersion(), 1);
        EXPECT_EQ(game.saved("LastRunAppVersion"), Json(now));
        game.Relaunch();
        EXPECT_EQ(aboutTheVersion(), 0);
    }
}

TEST(UserSettings, OfferedSwitchesAreStoredAndHapticsObeyTheirs) {
    using Signals = QJSgnl::UserSettingsSignals;
    for (const bool offered : {true, false}) {
        SmallGame game({.settings = fmt::format(R"({{"userSettings": {{"availableGameInfo": true,
            "availableMusic": {0}, "availableSounds": {0}, "availableHaptic": {0}}}}})",
                                                offered)});
        // Taken before the switches are dispatched, to show that haptics were on and that the
        // switch turned them off.
        const bool hapticsAtFirst = game.Get<IHapticService>().enabled();
        game.Get<SignalHub>().Get<Signals::SwitchMusic>().Dispatch(false);
        game.Get<SignalHub>().Get<Signals::SwitchSounds>().Dispatch(false);
        game.Get<SignalHub>().Get<Signals::SwitchHaptic>().Dispatch(false);
        // A switch that isn't offered is ignored: its signal arrives, but no key is written.
        for (const char* key : {"Music", "Sounds", "Haptic"})
            EXPECT_EQ(game.saved(key), offered ? Json(false) : Json()) << key;
        if (!offered) continue;

        EXPECT_TRUE(hapticsAtFirst);
        EXPECT_FALSE(game.Get<IHapticService>().enabled());
        // The new game has to read the switch from the save, as no signal is sent this time.
        game.Relaunch();
        EXPECT_FALSE(game.Get<IHapticService>().enabled());
    }
}

}  // namespace
}  // namespace rollcall
