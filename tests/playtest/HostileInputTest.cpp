/*
 * Plays whole runs of the game on damaged saves, preferences and content, and checks whether it
 * plays on or ends, what it logs and what it leaves on disk. The save tests put a `save.json` into
 * a fresh data folder, play through `PlayFrom`, then look at the folder and the recorded errors.
 * The content tests give rows of `BrokenFile` to `ExpectEachDamageHandled`, which breaks one file
 * at a time in a single copy of the content, plays, and puts the file back before the next row.
 * Each recorder is made before play starts, as the errors are taken from it afterwards.
 */
#include <fstream>
#include <regex>
#include <sstream>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/core/Error.h"
#include "engine/storage/Storage.h"
#include "playtest/Playtest.h"
#include "support/engine/Strays.h"
#include "support/engine/TestEngine.h"
#include "support/game/Game.h"

namespace playtest {
namespace {

using engine::Json;

// A file that cannot be opened gives an empty string, the same as an empty file, so a caller that
// must tell the two apart has to check that the file exists.
std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return std::move(text).str();
}

// The outcome of one run from this data folder.
std::string PlayFrom(const test::TempDir& dataDir,
                     const std::filesystem::path& content = test::SourceDir() / "content") {
    // Outcomes are appended rather than assigned, so a second run would read "wonwon" and fail the
    // comparisons below. An error thrown by `Play` passes through to the test.
    std::string outcome;
    Play({.game = {.dataDir = dataDir.path(), .contentRoots = {content}}, .fps = 20},
         [&](const Json& report) { outcome += report["outcome"].string(); });
    return outcome;
}

TEST(HostileInput, TheGamePlaysOnAndKeepsWhatItCouldNotRead) {
    // `WholeFile` is text that is no JSON object or does not parse; `Entries` is an object with
    // some values of the wrong kind or range; `None` is odd but readable, and must cause neither
    // an error nor a copy.
    enum Damage { None, Entries, WholeFile };
    // The integer range is tried from both sides of its edge: 2147483647 and -2147483648 still fit
    // in 32 bits and count as `None`, while 2147483648 is one too many and counts as `Entries`.
    // 1e999 is beyond a double, and is expected to spoil the whole file rather than its one entry.
    const std::pair<Damage, std::string> saves[] = {
        {WholeFile, ""},
        {WholeFile, R"({"Level": 4, "SoftCurr)"},
        {WholeFile, "[]"},
        {WholeFile, std::string(100'000, '[')},
        {WholeFile, R"({"Level": 1e999})"},
        {Entries, R"({"Level": "x", "LevelPrevPlayed": [], "LevelPrevPlayedWin": 7, "SoftCurrencyAmount": {},
            "Music": "x", "Sounds": [], "Haptic": 7, "GameComplexityTunerBias": "x", "LastRunAppVersion": 3,
            "CharacterColorIndex": null, "DenominationUpgrade": 1, "GemMagnetUpgrade": [], "BonusLevels": "x",
            "VehiclesSaveData": 3, "ConfigProperties": true})"},
        {Entries, R"({"Level": 2147483648, "SoftCurrencyAmount": 1.5, "DenominationUpgrade": {"_level": "x"},
            "BonusLevels": {"_passedIndexes": ["x"]}, "VehiclesSaveData": {"_selectedVehicles": [3]}})"},
        {None, R"({"Level": 2147483647, "LevelPrevPlayed": 2147483647, "SoftCurrencyAmount": 2147483647,
            "CharacterColorIndex": 2147483647, "GameComplexityTunerBias": 3e38,
            "DenominationUpgrade": {"_level": 2147483647, "_milestone": 2147483647},
            "GemMagnetUpgrade": {"_level": 2147483647, "_milestone": 2147483647},
            "ConfigProperties": {"_configs": {"LevelThemesStep": 2147483647, "InterstitialInterval": 2147483647,
                "TimeoutStartScreenIdleInterstitial": 1}}})"},
        {None, R"({"Level": -2147483648, "LevelPrevPlayed": -2147483648, "SoftCurrencyAmount": -2147483648,
            "CharacterColorIndex": -2147483648, "GameComplexityTunerBias": -3e38,
            "DenominationUpgrade": {"_level": -2147483648, "_milestone": -2147483648},
            "GemMagnetUpgrade": {"_level": -2147483648, "_milestone": -2147483648},
            "ConfigProperties": {"_configs": {"LevelThemesStep": 0, "InterstitialInterval": -2147483648}}})"},
        {None, R"({"Level": 9, "BonusLevels": {"_promptedIndexes": [-1, 2147483647], "_passedIndexes": [-1, -1]},
            "VehiclesSaveData": {"_selectedVehicles": ["", "Zeppelin", "Buggy", "F1"], "_boughtVehicles": null,
                "_newVehicles": ["Zeppelin"], "_giftRVEarnedProgress": {"Chopper": 3e38, "Buggy": -1}}})"},
    };
    for (const auto& [damage, save] : saves) {
        SCOPED_TRACE(save.substr(0, 60));
        test::LogRecorder log;
        const test::TempDir dataDir;
        // The temporary stream closes at the end of the statement, so the save is fully written
        // before the game reads it.
        std::ofstream(dataDir.path() / "save.json") << save;

        // Either outcome will do, as the saves lead to different levels; what matters is that the
        // one run comes to an end.
        EXPECT_THAT(PlayFrom(dataDir), testing::AnyOf("won", "failed"));
        // Even where the save began as `[]` or as nothing, an object must stand in its place after
        // the run.
        EXPECT_TRUE(Json::Parse(ReadFile(dataDir.path() / "save.json")).isObject());
        EXPECT_EQ(log.TakeErrors().empty(), damage == None);
        const std::filesystem::path aside = dataDir.path() / "save.json.damaged-1";
        // An assertion, because the copy is read next; a failure here also leaves the remaining
        // saves untried.
        ASSERT_EQ(std::filesystem::exists(aside), damage != None);
        if (damage == WholeFile) {
            EXPECT_EQ(ReadFile(aside), save);
        } else if (damage == Entries) {
            // The copy is compared entry by entry, not as text, so its layout and the order of its
            // keys may differ from what was written.
            const Json written = Json::Parse(save), kept = Json::Parse(ReadFile(aside));
            for (const std::string& key : written.keys()) EXPECT_EQ(kept[key], written[key]) << key;
        }
    }
}

TEST(HostileInput, ASaveThatIsAPipeEndsTheGameInsteadOfHangingIt) {
    const test::TempDir dataDir;
    // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
    // does here.
    ASSERT_EQ(mkfifo((dataDir.path() / "save.json").c_str(), 0600), 0);
    EXPECT_THROW(PlayFrom(dataDir), engine::FatalError);
}

// Only a file that is read and cannot be parsed is set aside; one that cannot be reached at all is no first start.
TEST(HostileInput, ASaveOrPreferencesThatCannotBeReachedEndTheGameByNameAndAreLeftAsTheyAre) {
    for (const char* name : {"save.json", "prefs.json"}) {
        for (const test::Stray stray : test::Strays) {
            SCOPED_TRACE(std::string(test::Name(stray)) + " as " + name);
            const test::TempDir dataDir, elsewhere;
            const std::filesystem::path file = dataDir.path() / name;
            test::Place(stray, file, elsewhere.path() / "outside");
            // `symlink_status` does not follow a link, so a link that was replaced by a plain file
            // would show as a change of type.
            const auto before = std::filesystem::symlink_status(file).type();
            test::WithoutWaitingOn(file, [&] {
                EXPECT_THAT([&] { PlayFrom(dataDir); }, testing::ThrowsMessage<engine::FatalError>(
                                                            testing::StartsWith("Cannot read " + file.string())));
            });
            EXPECT_EQ(std::filesystem::symlink_status(file).type(), before);
            // `+=` joins without a separator, giving `save.json.damaged-1` beside the file, and
            // works on a copy so that `file` keeps its value.
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(file) += ".damaged-1"));
        }
    }
}

// A save that there is not enough memory for is no first start and no damage: the game ends with one line that names
// it, and leaves it as it is, with no copy set aside and no backup taking over.
TEST(HostileInputDeathTest, ASaveThatThereIsNoMemoryForEndsTheGameByNameAndIsLeftAsItIs) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer's allocator ends the process itself when it runs out of room, rather than throw";
#endif
    // In this style the child process starts the test program afresh and runs this test up to
    // `EXPECT_EXIT`, so memory and threads left by earlier tests do not weigh on the bound. The
    // parent never runs `play` itself.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto play = [] {
        const test::TempDir dataDir;
        const std::filesystem::path file = dataDir.path() / "save.json";
        std::string save = R"({"Level": 3, "SoftCurrencyAmount": 70)";
        // The counter in hex makes every key different. An entry takes 6 to 11 bytes, so 24 MB,
        // counted in units of 2^20 bytes, holds over two million of them.
        for (int i = 0; save.size() < size_t{24} << 20; ++i) save += fmt::format(R"(,"{:x}":0)", i);
        save += "}";
        std::ofstream(file) << save;
        std::ofstream(dataDir.path() / "save.json.backup-1") << R"({"Level": 1})";
        // The bound lives inside the `try` block, so it is gone before the handler runs, and the
        // report and the second reading of the save below are not held to it.
        try {
            // Room for the text a few times over, not for its millions of keys.
            const test::RoomBound bound(size_t{96} << 20);
            PlayFrom(dataDir);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        // Told from here, as only this process knows the folder.
        std::set<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir.path())) {
            files.insert(entry.path().filename().string());
        }
        const bool asItWas =
            ReadFile(file) == save && files == std::set<std::string>{"save.json", "save.json.backup-1"};
        std::fprintf(stderr, "%s\n", asItWas ? "left as it was" : "changed");
        // Leaves at once with the code that the parent expects, running no destructors; `stderr`
        // is unbuffered, so both lines are already out.
        std::_Exit(1);
    };
    // The anchors make the pattern cover all that the child wrote to `stderr`: one more line, or a
    // play that ended without an error, fails the test.
    EXPECT_EXIT(play(), testing::ExitedWithCode(1),
                "^Cannot read [^\n]*/save.json: there is not enough memory for it \\(24 MB\\)\\.\nleft as it was\n$");
}

TEST(HostileInput, ABrokenClipIsPlayedPastAndMissingSettingsAreNamed) {
    test::LogRecorder log;
    const test::TempDir dataDir, content;
    // This copy is the only content root given to `PlayFrom`, so a file broken or removed here
    // cannot be found in the shipped content instead.
    std::filesystem::copy(test::SourceDir() / "content", content.path(), std::filesystem::copy_options::recursive);

    std::ofstream(content.path() / "Characters/Clips/Dance.json") << "{";
    EXPECT_EQ(PlayFrom(dataDir, content.path()), "won");
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("Dance.json")));

    std::filesystem::remove(content.path() / "Settings/VehicleSettings.json");
    EXPECT_THAT([&] { PlayFrom(dataDir, content.path()); },
                testing::ThrowsMessage<engine::FatalError>(testing::HasSubstr("Settings/VehicleSettings")));
}

// The file with its first authored value of the wrong kind: a number for a text, a text for a number or a truth.
// A value of a field comes first, then one in a list.
std::optional<std::string> WithAValueOfTheWrongKind(const std::string& text) {
    // The raw strings need the `re` delimiter because the pattern itself contains `)"`. Group 1 is
    // the key and group 2 the value; nulls, objects and lists are no match as values.
    const std::regex field(R"re("(\w+)":\s*(-?\d[\d.eE+-]*|"[^"]*"|true|false))re");
    // The empty first group keeps the value in group 2, as in `field`, and never equals one of the
    // keys passed over below.
    const std::regex inList(R"re(()\[\s*(-?\d[\d.eE+-]*|"[^"]*"|true|false))re");
    for (const std::regex& pattern : {field, inList}) {
        for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator();
             ++match) {
            // Values under these three keys are passed over: `{"type": "Car", "speed": 4.5}`
            // becomes `{"type": "Car", "speed": "x"}`.
            if (std::set<std::string>{"type", "template", "name"}.contains((*match)[1].str())) continue;
            const bool isText = (*match)[2].str().starts_with('"');
            // `position` counts from the start of the whole text for later matches too, so it can
            // cut `text` directly.
            return text.substr(0, match->position(2)) + (isText ? "7" : "\"x\"") +
                   text.substr(match->position(2) + match->length(2));
        }
    }
    return std::nullopt;
}

// The order matters: a damage is the index into `DamageNames` and into the `outcomes` of each row,
// so a new one needs its place in both and in the loop that plays them.
enum Damage { Missing, Empty, CutInHalf, WrongKind };
constexpr const char* DamageNames[] = {"missing", "empty", "cut in half", "a value of the wrong kind"};
// What becomes of the game: it ends with one line that names the file, plays on and says once what it does without,
// or plays on with nothing to say.
enum Outcome { Ends, PlaysOnAndTells, PlaysOn, DoesNotApply };
constexpr std::array<Outcome, 4> AlwaysEnds{Ends, Ends, Ends, Ends};

struct BrokenFile {
    // Relative to the content folder. The logged line must contain it without the extension, such
    // as `Themes/Snow`.
    const char* file;
    int level;                        // one that loads it, as shown
    std::array<Outcome, 4> outcomes;  // by damage
    BotKind bot = BotKind::Careful;
    // Drawn, for a picture that is read only then; a few frames are enough for the start screen.
    bool drawn = false;
};

// Damages each file in each way, in a copy of the content, and plays from a save that must come through unharmed.
void ExpectEachDamageHandled(std::initializer_list<BrokenFile> files) {
    const test::TempDir content;
    std::filesystem::copy(test::SourceDir() / "content", content.path(), std::filesystem::copy_options::recursive);
    constexpr int Gems = 1234;
    constexpr int FramesToDraw = 40;

    for (const BrokenFile& broken : files) {
        const std::filesystem::path file = content.path() / broken.file;
        const std::string shipped = ReadFile(file);
        const std::string name = std::filesystem::path(broken.file).replace_extension().string();
        for (const Damage damage : {Missing, Empty, CutInHalf, WrongKind}) {
            const Outcome expected = broken.outcomes[damage];
            if (expected == DoesNotApply) continue;
            SCOPED_TRACE(fmt::format("{}, {}", broken.file, DamageNames[damage]));
            // Each damage is made from the shipped text, not from the previous damage; for
            // `Missing` the removal is all there is.
            std::filesystem::remove(file);
            if (damage == WrongKind) {
                const auto damaged = WithAValueOfTheWrongKind(shipped);
                // A file without a suitable value fails here instead of being played unharmed; its
                // row should say `DoesNotApply`, as the SVG pictures do.
                ASSERT_TRUE(damaged);
                std::ofstream(file) << *damaged;
            } else if (damage != Missing) {
                std::ofstream(file) << shipped.substr(0, damage == Empty ? 0 : shipped.size() / 2);
            }

            test::LogRecorder log;
            const test::TempDir dataDir;
            std::ofstream(dataDir.path() / "save.json") << fmt::format(R"({{"SoftCurrencyAmount": {}}})", Gems);
            // A tenth level has its bonus level before it, and the windows after a run come before the next.
            const int runs = broken.drawn ? 0 : broken.level % 10 == 0 ? 3 : 2;
            std::vector<std::string> outcomes;
            int frames = 0;
            try {
                Play({.game = {.dataDir = dataDir.path(), .contentRoots = {content.path()}},
                      .bot = broken.bot,
                      .level = broken.level,
                      .runs = std::max(runs, 1),
                      .frames = broken.drawn ? std::optional(FramesToDraw) : std::nullopt,
                      .fps = 20,
                      .draw = broken.drawn},
                     [&](const Json& report) {
                         // The closing summary has no outcome, and without `Find` it would count
                         // as one more run.
                         if (report.Find("outcome")) outcomes.push_back(report["outcome"].string());
                         if (report.Find("frames")) frames = static_cast<int>(report["frames"].integer());
                     });
            } catch (const engine::FatalError& error) {
                // The error that ends the game joins the recorded ones, so a single check covers
                // both endings and told losses. If the game also logged it before throwing, there
                // would be two lines and the check would fail.
                engine::Log::Error(error.what());
            }
            const std::vector<std::string> errors = log.TakeErrors();
            // At level 17 two outcomes are due, at level 20 three, and fewer means that the game
            // ended early. A drawn row goes by frames instead: `frames` stays 0 if the error comes
            // before any report.
            const bool ended = broken.drawn ? frames < FramesToDraw : std::ssize(outcomes) < runs;
            EXPECT_EQ(ended, expected == Ends);
            // A stalled run fails here; a list with no outcomes passes.
            EXPECT_THAT(outcomes, testing::Each(testing::AnyOf("won", "failed")));
            if (expected == PlaysOn) {
                EXPECT_THAT(errors, testing::IsEmpty());
            } else {
                EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr(name)));
            }
            // What the player had is still there, and still readable.
            const Json saved = Json::Parse(ReadFile(dataDir.path() / "save.json"));
            // At least, not exactly, since the runs may earn gems.
            EXPECT_GE(saved["SoftCurrencyAmount"].integer(), Gems);
            EXPECT_GE(saved["Level"].integer(), broken.level - 1);
        }
        // Later rows play from the same copy, so a file left broken would be blamed on them.
        std::ofstream(file) << shipped;
    }
}

TEST(HostileContent, LaterLevelsThemesAndEndGames) {
    ExpectEachDamageHandled({
        {"Levels/17.json", 17, AlwaysEnds},
        {"Levels/Bonus/2.json", 20, AlwaysEnds},
        {"Themes/Snow.json", 12, AlwaysEnds},
        {"EndGames/Rhombus.json", 17, AlwaysEnds},
        {"EndGames/Rings.json", 23, AlwaysEnds},
    });
}

TEST(HostileContent, AVehicleOfEachRung) {
    // Mostly the alternatives: the main vehicles are driven in every run.
    ExpectEachDamageHandled({
        {"Vehicles/Monowheel.json", 1, AlwaysEnds},
        {"Vehicles/Motorcycle.json", 1, AlwaysEnds},
        {"Vehicles/Buggy.json", 1, AlwaysEnds},
        {"Vehicles/Tractor.json", 1, AlwaysEnds},
        {"Vehicles/MissileLauncherTruck.json", 1, AlwaysEnds},
        {"Vehicles/Drone.json", 1, AlwaysEnds},
        {"Vehicles/Twinjet.json", 1, AlwaysEnds},
    });
}

// The reckless bot is there for the fail window, which takes a loss to appear. It comes between
// the two runs, so a game that ends at it has one outcome of two.
TEST(HostileContent, TheWindowsBetweenRuns) {
    ExpectEachDamageHandled({
        {"UI/Windows/Win.json", 3, AlwaysEnds},
        {"UI/Windows/Fail.json", 4, AlwaysEnds, BotKind::Reckless},
        {"UI/Windows/GiftDialog.json", 3, AlwaysEnds},
        {"UI/Rewards/Gift.json", 3, AlwaysEnds},
        {"UI/Start/Upgrades.json", 3, AlwaysEnds},
    });
}

// Not every loss is fatal: half a picture passes in silence, an unreadable sound is told once, and
// the debug settings may be absent but not unreadable.
TEST(HostileContent, PicturesSoundsAndSettings) {
    ExpectEachDamageHandled({
        {"Sprites/Pictures/Wipeout.svg", 4, {Ends, Ends, PlaysOn, DoesNotApply}, BotKind::Reckless},
        {"Sprites/Icons/Gift.svg", 3, {Ends, Ends, PlaysOn, DoesNotApply}, BotKind::Careful, true},
        {"Sounds/Run/Capture.json", 3, {Ends, PlaysOnAndTells, PlaysOnAndTells, PlaysOnAndTells}},
        {"Sounds/Music.json", 3, {Ends, PlaysOnAndTells, PlaysOnAndTells, PlaysOnAndTells}},
        {"Settings/SfxSettings.json", 3, AlwaysEnds},
        {"Settings/Layers.json", 3, AlwaysEnds},
        {"Settings/CheatAndDebugSettings.json", 3, {PlaysOn, Ends, Ends, Ends}},
    });
}

TEST(HostileInput, AWildCountOfGemVideosNeverCostsGems) {
    // Below zero, zero, and close to the largest float, far past what an integer holds.
    for (const float count : {-1.0f, 0.0f, 3e38f}) {
        // Two ways to the gems, each tried in a new game so that no earlier press affects the
        // amount.
        for (const auto& buttons : {std::vector{"GetGems"}, std::vector{"StoreButton", "AddGems"}}) {
            test::Setup setup;
            setup.Saved("Level", 4).Saved("SoftCurrencyAmount", 100);
            test::Game game(setup);
            for (const char* key : {"GetMainGemCount", "GetGemCount"}) engine::Preferences::SetFloat(key, count);
            for (const char* button : buttons) game.Press(button);
            game.RunFor(3);
            // Gaining gems is fine; only falling below the 100 saved is a failure.
            EXPECT_GE(game.saved("SoftCurrencyAmount").integer(), 100) << count << " " << buttons.back();
        }
    }
}

}  // namespace
}  // namespace playtest
