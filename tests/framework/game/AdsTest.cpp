/*
 * Checks when ads start, when interstitials and banners appear and how they hold the game up, in a
 * small game whose ad network is a fake. Settings go in as JSON through WithAds, and the fake is
 * bound in the project's container, where the controllers find it by its interfaces. Tests then
 * play levels, let time pass or dispatch the network's signals, and read the fake's counters. The
 * fake outlives a reload of the scene, but a relaunch makes a new one, so it has to be fetched
 * again after that.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/inject/Context.h"
#include "engine/input/Input.h"
#include "framework/QJSgnl.h"
#include "framework/ads/AdsController.h"
#include "framework/ads/AdsRunners.h"
#include "framework/ads/AdsStarterController.h"
#include "framework/config/QJGameConfigs.h"
#include "framework/config/RemoteConfigValue.h"
#include "framework/game/SmallGame.h"
#include "framework/modules/debug/QJCustomConsoleCommandsController.h"

namespace rollcall {
namespace {

using test::SmallGame;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// One object takes all three parts of a network. Only interstitials that really ran are recorded,
// so with hasAd off an attempt leaves no trace.
struct Network : engine::Injectable, IAdsStarter, IAdsBannerRunner, IAdsInterstitialRunner {
    void Start() override { ++starts; }
    void LoadBanner() override { ++bannerLoads; }
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    bool TryRunInterstitial(const std::string& placementName) override {
        if (hasAd) shown.push_back(placementName);
        return hasAd;
    }

    bool hasAd = true;
    int starts = 0;
    int bannerLoads = 0;
    std::vector<std::string> shown;
};

// The text in more is pasted in between two commas, so it must hold at least one member or the
// JSON breaks. With levelEnd at 1 an interstitial runs as soon as the level ends; with 0 it waits
// until the player leaves the finished level.
test::SmallSetup WithAds(std::string_view more, int levelEnd = 0) {
    return {
        .settings = fmt::format(R"({{"ads": {{"enableInterstitial": true, {}, "placementNames":
            {{"interstitialLevelWin": "win", "interstitialLevelFail": "fail", "interstitialStartScreenIdle": "idle"}}}}}})",
                                more),
        .project =
            [levelEnd](engine::Container& project) {
                project.Bind<Network>();
                project.Resolve<QJGameConfigs>().interstitialLevelEnd->SetValue(levelEnd);
            },
    };
}

TEST(Ads, SwitchedOffTheyHaveNoObjects) {
    SmallGame game;
    // The default settings have no ads switched on, so neither controller is bound at all.
    EXPECT_EQ(game.container().TryResolve<AdsStarterController>(), nullptr);
    EXPECT_EQ(game.container().TryResolve<AdsController>(), nullptr);
}

// The project's objects are initialised, ticked and disposed in the order they are bound.
TEST(Ads, TheStarterIsBoundBeforeTheConsoleCommandsAndTheControllerAfterThem) {
    for (const char* start : {R"("startViaRemoteConfig": false)", R"("startViaRemoteConfig": true)"}) {
        SCOPED_TRACE(start);
        SmallGame game(WithAds(start));
        std::vector<std::string> order;
        // Members are listed as they were bound, so the casts turn the container's list into an
        // order that can be compared. Both ways of starting must give the same one.
        for (engine::Injectable* object :
             engine::ProjectContext::Instance().container()->Members<engine::Injectable>()) {
            if (dynamic_cast<AdsStarterController*>(object)) order.emplace_back("starter");
            if (dynamic_cast<QJCustomConsoleCommandsController*>(object)) order.emplace_back("commands");
            if (dynamic_cast<AdsController*>(object)) order.emplace_back("controller");
        }
        EXPECT_THAT(order, ElementsAre("starter", "commands", "controller"));
    }
}

TEST(Ads, TheyStartOnceAndEachKindWaitsForItsLevel) {
    test::SmallSetup setup = WithAds(R"("interstitialInterval": 0, "bannerStartsFromLevel": 2,
        "interstitialStartsFromLevel": 2, "rewardedVideoStartsFromLevel": 2)",
                                     1);
    // The interval is 0, so the level alone holds ads back here.
    SmallGame game(setup);
    // The game has started the ads by itself, so this is the second call: it is refused with an
    // error and the network sees one start.
    game.Get<AdsStarterController>().Start();
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre("You should call AdStarter.Start once."));
    EXPECT_EQ(game.Get<Network>().starts, 1);
    EXPECT_EQ(game.Get<Network>().bannerLoads, 0);
    EXPECT_FALSE(game.Get<AdsController>().IsRewardedAllowedInLevel());
    game.level().Win();
    EXPECT_THAT(game.Get<Network>().shown, IsEmpty());

    // The win has moved the player to level 2, where the banner, the rewarded video and the
    // interstitial are all allowed.
    game.Relaunch();
    EXPECT_EQ(game.Get<Network>().bannerLoads, 1);
    EXPECT_TRUE(game.Get<AdsController>().IsRewardedAllowedInLevel());
    game.level().Win();
    EXPECT_THAT(game.Get<Network>().shown, ElementsAre("win"));
}

TEST(Ads, InterstitialsFollowCompletedLevelsAndKeepTheirDistance) {
    SmallGame game(WithAds(R"("interstitialInterval": 10)"));
    const Network& network = game.Get<Network>();
    const auto loseAndRestart = [&] {
        game.level().Fail();
        game.level().Restart();
        game.AwaitReload();
    };
    // Lets the interval pass first, so that it can't be the reason why the restart shows nothing.
    game.RunFor(10);
    game.level().Restart();
    game.AwaitReload();
    EXPECT_THAT(network.shown, IsEmpty()) << "a restart during play";

    game.level().Win();
    EXPECT_THAT(network.shown, IsEmpty());
    game.level().Next();
    game.AwaitReload();
    loseAndRestart();
    // The interstitial for the win ran on the way to the next level. About two of the ten seconds
    // have gone since, so this loss comes too early.
    EXPECT_THAT(game.log.infos, Contains(HasSubstr("Isn't the time to run interstitial. Time to next run 8.")));
    game.RunFor(10);
    // Earning a reward starts the interval afresh: the ten seconds before it no longer count, and
    // the next loss shows nothing.
    game.Get<AdsController>().OnRVEarn();
    loseAndRestart();
    EXPECT_THAT(network.shown, ElementsAre("win"));
    game.RunFor(10);
    loseAndRestart();
    EXPECT_THAT(network.shown, ElementsAre("win", "fail"));
}

TEST(Ads, TheGameStandsStillUntilShortlyAfterAnInterstitial) {
    SmallGame game(WithAds(R"("interstitialInterval": 10)"));
    game.Get<Network>().onInterstitialOpen.Dispatch();
    game.RunFor(1);
    game.Get<Network>().onInterstitialClose.Dispatch();
    // The game is still halted 0.1 seconds after the close and moves again by 0.3. RunFor must
    // count real time for this, as game time stands still.
    game.RunFor(0.1f);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    game.RunFor(0.2f);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST(Ads, TheServersFlagStartsThemAndAFalseOneIsAskedAgainTenTimes) {
    for (const bool flag : {true, false}) {
        test::SmallSetup setup = WithAds(R"("startViaRemoteConfig": true)");
        setup.content["platform"] = fmt::format(R"({{"remote": {{"showAds": {}}}}})", flag);
        SmallGame game(setup);
        int fetches = 0;
        // Subscribed once the game is up, so the answer that starts the ads at launch is not
        // counted. A false flag has been asked for twice more after 25 seconds and ten times after
        // 135, which is where it ends.
        game.Get<ShowAdsRC>().onUpdated.On([&] { ++fetches; });
        game.RunFor(25);
        EXPECT_EQ(fetches, flag ? 0 : 2);
        game.RunFor(110);
        EXPECT_EQ(fetches, flag ? 0 : 10);
        EXPECT_EQ(game.Get<Network>().starts, flag ? 1 : 0);
        EXPECT_EQ(game.Get<Network>().bannerLoads, flag ? 1 : 0);
    }
}

TEST(Ads, ACachedFlagIsBelievedTheFourthTime) {
    // Fetch does nothing but count, so the test itself decides when an answer comes and where it
    // comes from.
    struct Fetcher : RemoteConfigFetcherEngineRC {
        void Fetch() override { ++fetches; }
        bool GetBool(const std::string&, bool) const override { return flag; }
        bool flag = false;
        int fetches = 0;
    };
    test::SmallSetup setup = WithAds(R"("startViaRemoteConfig": true)");
    setup.remoteService = [](engine::Container& project) { project.Bind<Fetcher>(); };
    SmallGame game(setup);
    Fetcher& fetcher = game.Get<Fetcher>();
    fetcher.onFetchCompleted().Dispatch(RemoteConfigOrigin::Default);
    fetcher.flag = true;
    // The default answer doesn't count towards the four. Three cached ones that say true are not
    // enough, the fourth starts the ads, and the fifth must not start them twice.
    for (const int starts : {0, 0, 0, 1, 1}) {
        fetcher.onFetchCompleted().Dispatch(RemoteConfigOrigin::Cached);
        EXPECT_EQ(game.Get<Network>().starts, starts);
    }
    // Fetches made before the start are dropped from the count, as only those after it matter.
    fetcher.fetches = 0;
    game.RunFor(25);
    EXPECT_EQ(fetcher.fetches, 0) << "nothing is refetched once ads have started";
}

TEST(Ads, TheIdleCountdownRestartsOnAPressAndWaitsBehindAWindow) {
    SmallGame game(WithAds(R"("startScreenIdleInterstitialTimeout": 3)"));
    Network& network = game.Get<Network>();
    // The reload puts a second scene in place, so a controller left over from the first would show
    // up as an extra interstitial.
    game.level().Restart();
    game.AwaitReload();

    engine::Service<engine::Input>().PushPointer({.action = engine::PointerEvent::Action::Down});
    // Stops just short of the three seconds. The window then opens, and five more seconds bring
    // nothing.
    game.RunFor(2.8f);
    game.Get<SignalHub>().Get<QJSgnl::IUIWindowSignals::ShowStart>().Dispatch(nullptr);
    game.RunFor(5);
    EXPECT_THAT(network.shown, IsEmpty());

    // An attempt in these 0.3 seconds finds no ad and has to be made again later.
    network.hasAd = false;
    game.Get<SignalHub>().Get<QJSgnl::IUIWindowSignals::HideComplete>().Dispatch(nullptr);
    game.RunFor(0.3f);
    network.hasAd = true;
    game.RunFor(5);
    EXPECT_THAT(network.shown, ElementsAre("idle")) << "tried until one starts, and not while it runs";

    network.onInterstitialClose.Dispatch();  // the first scene's controller is gone by now
    // The close starts the three seconds anew: nothing at 2.8, the second interstitial by 3.2.
    game.RunFor(2.8f);
    EXPECT_EQ(network.shown.size(), 1u);
    game.RunFor(0.4f);
    EXPECT_EQ(network.shown.size(), 2u);
}

}  // namespace
}  // namespace rollcall
