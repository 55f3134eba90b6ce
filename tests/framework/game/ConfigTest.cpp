/*
 * Checks where a config property gets its value: from its default, the settings, an earlier save
 * or a remote service. A test starts a SmallGame from settings or a save written as JSON and reads
 * properties of QJGameConfigs; where lasting matters, it relaunches the game and fetches the
 * configs anew. The log is checked along with the values, as a refused save or an unpaired key
 * shows up there.
 */
#include <gmock/gmock.h>

#include "framework/config/QJGameConfigs.h"
#include "framework/config/RemoteConfigsAdaptController.h"
#include "framework/game/SmallGame.h"

namespace rollcall {
namespace {

using test::SmallGame;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Config, OnlyWhatIsSetAndSavedOutlastsARelaunch) {
    SmallGame game({.settings = R"({"themes": {"levelThemesStep": 5}})"});
    QJGameConfigs& configs = game.Get<QJGameConfigs>();
    EXPECT_EQ(configs.levelThemesStep->value(), 5);
    // Once saved, the 9 wins over the 5 from the settings, also after the relaunch.
    configs.levelThemesStep->SetValueAndSave(9);
    configs.timeoutStartScreenIdleInterstitial->SetValueAndSave(-2);
    // SetValue without saving lasts only as long as the running game, so this is false again
    // later.
    configs.bonusLevelsPlayThroughRv->SetValue(true);
    // This property does not have saves as its source: the 4 holds until the relaunch, a warning
    // is logged, and then the value is back at 0.
    configs.interstitialStartsFromLevel->SetValueAndSave(4);
    EXPECT_EQ(configs.interstitialStartsFromLevel->value(), 4);
    EXPECT_THAT(game.log.warnings,
                Contains("Source for config property InterstitialStartsFromLevel is not set to Saves."));

    game.Relaunch();
    const QJGameConfigs& again = game.Get<QJGameConfigs>();
    EXPECT_EQ(again.levelThemesStep->value(), 9);
    EXPECT_EQ(again.timeoutStartScreenIdleInterstitial->value(), -2);
    EXPECT_FALSE(again.bonusLevelsPlayThroughRv->value());
    EXPECT_EQ(again.interstitialStartsFromLevel->value(), 0);
}

TEST(Config, ASavedOverrideOfTheWrongTypeIsIgnored) {
    // Text for a number and a number for a bool leave the defaults, 3 and false, while the
    // well-typed entry beside them still takes effect.
    SmallGame game({.save = R"({"ConfigProperties": {"_configs":
        {"LevelThemesStep": "many", "AvailableSounds": 1, "BonusLevelsPlayThroughRv": true}}})"});
    const QJGameConfigs& configs = game.Get<QJGameConfigs>();
    EXPECT_EQ(configs.levelThemesStep->value(), 3);
    EXPECT_FALSE(configs.availableSounds->value());
    EXPECT_TRUE(configs.bonusLevelsPlayThroughRv->value());
}

TEST(Config, RemoteValuesAreAskedForByTheServicesKey) {
    struct Getter : engine::Injectable, IRemoteConfigGetter {
        // Answers 40 for the service's key alone. An int asked for by the game's own key would
        // come back as -1.
        int GetConfigValue(const std::string& key, int) override { return key == "ad_gap" ? 40 : -1; }
        bool GetConfigValue(const std::string&, bool value) override { return value; }
        float GetConfigValue(const std::string&, float value) override { return value; }
        std::string GetConfigValue(const std::string&, const std::string& value) override { return value; }
    };
    SmallGame game({
        .settings = R"({"remoteConfigs": {"enable": true,
                        "configs": [{"gameKey": "InterstitialInterval", "serviceKey": "ad_gap"}]}})",
        .root = [](engine::Container& root) { root.Bind<Getter>(); },
    });
    EXPECT_EQ(game.Get<QJGameConfigs>().interstitialInterval->value(), 40);
    EXPECT_EQ(game.Get<QJGameConfigs>().interstitialLevelEnd->value(), 0) << "a key without a pair has its default";
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre("Hasn't found key pair with gameKey InterstitialLevelEnd."));

    // An unpaired key is returned unchanged, with an error. The check above took the earlier error
    // out of the log, so only the new one is found.
    EXPECT_EQ(game.Get<RemoteConfigsAdaptController>().ConvertGameKeyToServiceKey("Odd"), "Odd");
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("Odd")));
}

}  // namespace
}  // namespace rollcall
