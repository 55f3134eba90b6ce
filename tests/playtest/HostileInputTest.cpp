#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/core/Error.h"
#include "engine/storage/Storage.h"
#include "playtest/Playtest.h"
#include "support/engine/TestEngine.h"
#include "support/game/Game.h"

namespace playtest {
namespace {

using engine::Json;

std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return std::move(text).str();
}

// The outcome of one run from this data folder.
std::string PlayFrom(const test::TempDir& dataDir,
                     const std::filesystem::path& content = test::SourceDir() / "content") {
    std::string outcome;
    Play({.game = {.dataDir = dataDir.path(), .contentRoots = {content}}, .fps = 20},
         [&](const Json& report) { outcome += report["outcome"].string(); });
    return outcome;
}

TEST(HostileInput, TheGamePlaysOnAndKeepsWhatItCouldNotRead) {
    enum Damage { None, Entries, WholeFile };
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
        std::ofstream(dataDir.path() / "save.json") << save;

        EXPECT_THAT(PlayFrom(dataDir), testing::AnyOf("won", "failed"));
        EXPECT_TRUE(Json::Parse(ReadFile(dataDir.path() / "save.json")).isObject());
        EXPECT_EQ(log.TakeErrors().empty(), damage == None);
        const std::filesystem::path aside = dataDir.path() / "save.json.damaged-1";
        ASSERT_EQ(std::filesystem::exists(aside), damage != None);
        if (damage == WholeFile) {
            EXPECT_EQ(ReadFile(aside), save);
        } else if (damage == Entries) {
            const Json written = Json::Parse(save), kept = Json::Parse(ReadFile(aside));
            for (const std::string& key : written.keys()) EXPECT_EQ(kept[key], written[key]) << key;
        }
    }
}

TEST(HostileInput, ASaveThatIsAPipeEndsTheGameInsteadOfHangingIt) {
    const test::TempDir dataDir;
    ASSERT_EQ(mkfifo((dataDir.path() / "save.json").c_str(), 0600), 0);
    EXPECT_THROW(PlayFrom(dataDir), engine::FatalError);
}

TEST(HostileInput, ABrokenClipIsPlayedPastAndMissingSettingsAreNamed) {
    test::LogRecorder log;
    const test::TempDir dataDir, content;
    std::filesystem::copy(test::SourceDir() / "content", content.path(), std::filesystem::copy_options::recursive);

    std::ofstream(content.path() / "Characters/Clips/Dance.json") << "{";
    EXPECT_EQ(PlayFrom(dataDir, content.path()), "won");
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("Dance.json")));

    std::filesystem::remove(content.path() / "Settings/VehicleSettings.json");
    EXPECT_THAT([&] { PlayFrom(dataDir, content.path()); },
                testing::ThrowsMessage<engine::FatalError>(testing::HasSubstr("Settings/VehicleSettings")));
}

TEST(HostileInput, AWildCountOfGemVideosNeverCostsGems) {
    for (const float count : {-1.0f, 0.0f, 3e38f}) {
        for (const auto& buttons : {std::vector{"GetGems"}, std::vector{"StoreButton", "AddGems"}}) {
            test::Setup setup;
            setup.Saved("Level", 4).Saved("SoftCurrencyAmount", 100);
            test::Game game(setup);
            for (const char* key : {"GetMainGemCount", "GetGemCount"}) engine::Preferences::SetFloat(key, count);
            for (const char* button : buttons) game.Press(button);
            game.RunFor(3);
            EXPECT_GE(game.saved("SoftCurrencyAmount").integer(), 100) << count << " " << buttons.back();
        }
    }
}

}  // namespace
}  // namespace playtest
