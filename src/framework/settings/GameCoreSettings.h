/*
 * Holds the tuning that the framework reads at run time, as one asset with a plain struct for each
 * group. Code reaches it through the static def() of the Settings base, which loads the asset once
 * and hands out a const pointer, so readers share one copy and don't write to it. Each group
 * describes its own fields to the engine, and the initialisers here are the values a new object
 * starts with. The enums are paired with a string of their names.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "framework/settings/Settings.h"

namespace rollcall {

// The asset classes are held here by pointer only, so declaring them is enough, and a change to
// one of their headers doesn't rebuild everything that includes this one.
class BonusLevelsCollection;
class LevelsCollection;
class PopUpView;
class QJTheme;
class SoftCurrency3D;
class SoftCurrencyFlyIconView;

// Which first touch starts a level.
enum class InteractToPlay { Down, Drag, Up };
// The unnamed parameter only picks the overload by enum type. The names stand in the order of the
// enumerators, so change both together.
constexpr std::string_view EnumNames(InteractToPlay) {
    return "Down Drag Up";
}

// How levels come round again after the last one.
enum class LoopType { Repeat, RandomAfterFirst };
constexpr std::string_view EnumNames(LoopType) {
    return "Repeat RandomAfterFirst";
}

// How well the player has been doing.
enum class UserRank { None, Newbie, Trainee, Virtuoso, Expert, Hacker };
// The order carries meaning: SceneObjectActivatorByUserRankGCT compares ranks with < and >, so a
// new rank has to go in at its place from worst to best.
constexpr std::string_view EnumNames(UserRank) {
    return "None Newbie Trainee Virtuoso Expert Hacker";
}

// The framework's feature switches and tuning, in groups. Times are in seconds.
class GameCoreSettings : public Settings<GameCoreSettings> {
public:
    struct UIWindowRef {
        std::string id;
        engine::AssetRef templateRef;

        void Describe(engine::Fields& f);
    };

    struct PlacementNames {
        std::string interstitialLevelWin;
        std::string interstitialLevelFail;
        std::string interstitialStartScreenIdle;
        std::string rvLevelWin;
        std::string rvLevelFail;
        std::string rvRevive;

        void Describe(engine::Fields& f);
    };

    struct Config {
        std::string gameKey;     // what the game asks for
        std::string serviceKey;  // what the remote service is asked for
        bool enableFake = false;
        std::string fakeServiceValue;

        void Describe(engine::Fields& f);
    };

    // One step of the ladder from bias to rank. maxBias is inclusive, and the first entry that
    // reaches the bias wins, so entries must be authored in rising order. With limits 0.3, 0.6 and
    // 1, a bias of 0.6 gets the second rank and 0.61 the third.
    struct RankToBias {
        UserRank rank = UserRank::None;
        float maxBias = 0;

        void Describe(engine::Fields& f);
    };

    struct Core {
        bool initializeOnLoadPreProjectContext = false;

        void Describe(engine::Fields& f);
    };

    struct UIWindows {
        float winWindowShowDelay = 0.1f;
        float failWindowShowDelay = 0.1f;
        std::vector<UIWindowRef> templateRefs;

        void Describe(engine::Fields& f);
    };

    struct Currency {
        bool enableSoftCurrency = false;
        bool useSoftCurrencyPool = false;
        SoftCurrency3D* softCurrency3DTemplate = nullptr;
        bool enableSoftCurrencyFlyIcon = false;
        SoftCurrencyFlyIconView* softCurrencyFlyIconViewTemplate = nullptr;

        void Describe(engine::Fields& f);
    };

    struct Controls {
        InteractToPlay interactToPlay = InteractToPlay::Down;
        bool enableJoystick = false;
        bool enableSlideControl = false;

        void Describe(engine::Fields& f);
    };

    struct LevelsSettings {
        LevelsCollection* levelsCollection = nullptr;
        LoopType levelsLoop = LoopType::Repeat;
        bool enableSeasons = false;
        bool enableLevelProgress = false;
        bool resetProgressOfLoopedLevels = false;
        std::string resetProgressForAppVersion;
        int resetProgressToLevel = -1;

        void Describe(engine::Fields& f);
    };

    struct Ads {
        bool enableBanner = false;
        bool enableInterstitial = false;
        bool enableRewardedVideo = false;
        bool startViaRemoteConfig = false;
        float delayForNoThanksButtonAppear = 3;
        int bannerStartsFromLevel = 0;  // as shown to the player
        int interstitialStartsFromLevel = 0;
        int rewardedVideoStartsFromLevel = 0;
        PlacementNames placementNames;
        int interstitialInterval = 25;
        float startScreenIdleInterstitialTimeout = -1;

        // One format switched on is enough. startViaRemoteConfig and the starting levels play no
        // part in the answer.
        bool enabled() const { return enableBanner || enableInterstitial || enableRewardedVideo; }
        void Describe(engine::Fields& f);
    };

    struct AppReview {
        std::vector<int> promptAppReviewAfterLevelEnds;  // as shown to the player

        void Describe(engine::Fields& f);
    };

    struct Themes {
        bool useThemes = false;
        int levelThemesStep = 3;
        // Order matters, since LevelThemeController picks by index. It applies a copy, so the
        // assets listed here stay unstyled by play. The list may be empty.
        std::vector<QJTheme*> themes;

        void Describe(engine::Fields& f);
    };

    struct UserSettings {
        bool availableMusic = false;
        bool availableSounds = false;
        bool availableHaptic = false;
        bool availableGameInfo = false;

        void Describe(engine::Fields& f);
    };

    struct PopUps {
        bool enable = false;
        std::vector<PopUpView*> templates;

        void Describe(engine::Fields& f);
    };

    struct RemoteConfigs {
        bool enable = false;
        std::vector<Config> configs;

        void Describe(engine::Fields& f);
    };

    struct GameComplexityTuner {
        bool enable = false;
        // The share of the bias that a failed level takes away: at 0.25, a bias of 0.8 drops to
        // 0.6.
        float levelFailReduction = 0.25f;
        // The last maxBias must be at least 1, the highest bias there is; a bias above every
        // limit, or an empty list, makes the rank lookup throw.
        std::vector<RankToBias> rankToBias;

        void Describe(engine::Fields& f);
    };

    struct Revive {
        bool enable = false;
        float countdownSec = 5;
        // Counting from 0, the default 2 means the third level, whereas the ad groups count as the
        // player does.
        int startFromLevel = 2;  // as saved, counting from 0

        void Describe(engine::Fields& f);
    };

    struct BonusLevels {
        bool enable = false;
        int startFrom = 10;
        int bonusLevelsInterval = 10;
        BonusLevelsCollection* collection = nullptr;
        bool playThroughRV = false;

        void Describe(engine::Fields& f);
    };

    void Describe(engine::Fields& f) override;
    // Each delay before a window or its button is from 0 to LongestWindowDelay: one that waited longer would leave the
    // player looking at a screen with nothing to press.
    void Verify() override;
    static constexpr float LongestWindowDelay = 5;

    Core core;
    UIWindows uiWindows;
    Currency currency;
    Controls controls;
    LevelsSettings levelsSettings;
    Ads ads;
    AppReview appReview;
    Themes themes;
    UserSettings userSettings;
    PopUps popUps;
    RemoteConfigs remoteConfigs;
    GameComplexityTuner gameComplexityTuner;
    Revive revive;
    BonusLevels bonusLevels;
};

}  // namespace rollcall
