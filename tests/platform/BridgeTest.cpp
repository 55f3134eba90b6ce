#include <gmock/gmock.h>

#include "engine/canvas/Text.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "hostsdk/HostViews.h"
#include "platform/PlatformFixture.h"

namespace rollcall {
namespace {

using test::PlatformWorld;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

const std::string TestChannels[] = {"sucai", "common"};
const std::string StoreChannels[] = {"vivo", "oppo", "xiaomi"};

// An inactive Tip counts as no toast, so a text left over from an earlier toast is not taken for a
// shown one.
std::string ShownToast(const PlatformWorld& world) {
    engine::SceneObject& tip = world.Part("Tip");
    return tip.activeSelf() ? tip.GetComponent<engine::Text>()->text() : "";
}

TEST(Bridge, TestChannelsPayAtOnceAndOpenNoAds) {
    for (const std::string& channel : TestChannels) {
        for (const char* ads : {"ready", "none", "fail"}) {
            SCOPED_TRACE(channel + " " + ads);
            PlatformWorld world(channel, ads);
            int paid = 0;
            EXPECT_TRUE(world.bridge().CheckAdReady("home_qelt"));
            // The callback has to run inside OnShowAd, since paid is read before any frame has
            // passed. The second check after three seconds catches a payment that comes twice.
            world.bridge().OnShowAd("home_qelt", [&] { ++paid; });
            EXPECT_EQ(paid, 1);
            world.bridge().OnShowAdPlaque("game_win", 3, true);
            world.bridge().ShowAdBanner();
            world.bridge().OnShowVq();
            world.RunFor(3);
            EXPECT_EQ(paid, 1);
            EXPECT_THAT(world.TakeEvents(), IsEmpty());
        }
    }
}

TEST(Bridge, StoreChannelsPayOnlyForAVideoThatWasWatched) {
    // One ads setting and what follows from it on a store channel. With "fail" the video counts as
    // ready and then does not open, so readiness alone must not pay.
    struct Case {
        std::string ads;
        bool ready;
        int paid;
        std::string toast;
        Events events;
    };
    const Case cases[] = {
        {"ready", true, 1, "", {"adOpened box_qelt", "adClosed box_qelt"}},
        {"none", false, 0, "沒有视频广告", {}},
        {"fail", true, 0, "打开视频失败", {"adFailed box_qelt"}},
    };
    for (const std::string& channel : StoreChannels) {
        for (const Case& expected : cases) {
            SCOPED_TRACE(channel + " " + expected.ads);
            PlatformWorld world(channel, expected.ads);
            int paid = 0;
            EXPECT_EQ(world.bridge().CheckAdReady("box_qelt"), expected.ready);
            world.bridge().OnShowAd("box_qelt", [&] { ++paid; });
            // Half a second is too early for the reward but early enough to read the toast, which
            // lasts about one second. After 3.5 seconds in all the video has closed, so the
            // payment count is final.
            world.RunFor(0.5f);
            EXPECT_EQ(paid, 0);
            EXPECT_EQ(ShownToast(world), expected.toast);
            world.RunFor(3);
            EXPECT_EQ(paid, expected.paid);
            EXPECT_EQ(world.TakeEvents(), expected.events);
        }
    }
}

TEST(Bridge, InterstitialsFollowTheChannelAndNeverCallBack) {
    struct Case {
        std::string channel, ads, title;
        bool automatic, shown;
    };
    // On oppo the automatic flag decides: the same request is shown with true and dropped with
    // false, while vivo and xiaomi show it with false. An empty title shows nothing even with an
    // ad ready. Channel names are compared by case, so "OPPO" is not held to the oppo rule.
    const Case cases[] = {
        {"vivo", "ready", "game_win", false, true}, {"xiaomi", "ready", "game_win", false, true},
        {"oppo", "ready", "game_win", true, true},  {"oppo", "ready", "game_win", false, false},
        {"vivo", "none", "game_win", true, false},  {"vivo", "ready", "", true, false},
        {"OPPO", "ready", "game_win", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} '{}' {}", c.channel, c.ads, c.title, c.automatic));
        PlatformWorld world(c.channel, c.ads);
        world.bridge().OnShowAdPlaque(c.title, 1, c.automatic, [] { ADD_FAILURE() << "called back"; });
        world.RunFor(2);
        EXPECT_EQ(world.TakeEvents(), (c.shown ? Events{"adOpened game_win", "adClosed game_win"} : Events{}));
        if (c.channel == "oppo" && !c.automatic) {
            EXPECT_THAT(world.log.infos, Contains("Oppo需要自动插屏，广告埋点为:game_win"));
        }
    }
}

TEST(Bridge, TheMessageAdTakesTurnsWithTheBanner) {
    PlatformWorld world("vivo", "ready");
    world.bridge().ShowAdBanner();
    // Spawning the window opens the message ad at once, while the banner closes within the next
    // 0.2 seconds. For that moment both are open, which is why the two steps are checked apart.
    engine::SceneObject& window = world.Spawn(R"({"ShowOrHideBanner": {}})");
    EXPECT_THAT(world.TakeEvents(), ElementsAre("adOpened banner", "adOpened load_msg"));
    EXPECT_TRUE(world.Part("bottomHT").activeSelf());
    world.RunFor(0.2f);
    EXPECT_THAT(world.TakeEvents(), ElementsAre("adClosed banner"));

    // The banner comes back even when the window went with its scene.
    engine::Scenes::Unload(window.scene());
    world.RunFor(0.2f);
    EXPECT_THAT(world.TakeEvents(), ElementsAre("adClosed load_msg", "adOpened banner"));
    EXPECT_FALSE(world.Part("bottomHT").activeSelf());
}

TEST(Bridge, OneWithoutChildrenStillAsksForItsAds) {
    PlatformWorld world("vivo", "ready");
    // A second bridge object takes over from the fixture's as the current instance, and this one
    // has no Tip, panel or ad slots below it. The name check stops the test if that did not
    // happen, as the calls after it would then prove nothing.
    world.Spawn(R"({"name": "Bare", "QKVQManager": {}})");
    ASSERT_EQ(world.bridge().name(), "Bare");
    world.bridge().OnShowVq();
    world.bridge().OnHideVq();
    world.bridge().OnShowMSG();
    world.bridge().ShowTip("unseen");
    world.bridge().ShowSettingPanel();
    EXPECT_FALSE(world.bridge().IsSettingPanelShow());
    world.bridge().HideSettingPanel();
    EXPECT_THAT(world.TakeEvents(), ElementsAre("adOpened mini_video", "adClosed mini_video", "adOpened load_msg"));
}

TEST(Bridge, StatisticsAndLoggedErrorsAreReported) {
    PlatformWorld world(R"({"remote": {"motd": "hello"}})");
    // The number is used as it stands: 4 becomes L_4. A trailing space in an expected line comes
    // from the reader, which puts a space before each value, so an event whose last value reads as
    // empty ends in one.
    world.bridge().OnTjStartLevel(4);
    world.bridge().OnTjLevelFail(4);
    world.bridge().OnTjStartWin(5);
    world.bridge().OnTjCustom("ad_video_ready", "ad_pos", "gift_qelt");
    EXPECT_THAT(world.TakeEvents(),
                ElementsAre("levelStart L_4", "levelFail L_4 ", "levelFinish L_5 ", "custom ad_video_ready gift_qelt"));

    // The warning comes first so that the single "design Exception" below must stem from the error
    // logged for the empty key.
    engine::Log::Warning("only a warning");
    EXPECT_EQ(world.bridge().GetConfigValue("motd"), "hello");
    EXPECT_EQ(world.bridge().GetConfigValue(""), std::nullopt);
    EXPECT_THAT(world.log.TakeErrors(), ElementsAre("获取线上参数错误,请检查key:"));
    EXPECT_THAT(world.TakeEvents(), ElementsAre("design Exception"));
}

TEST(Bridge, AToastRisesForASecondOfRealTimeAndANewOneStartsOver) {
    PlatformWorld world;
    engine::Time::setTimeScale(0);
    world.bridge().ShowTip("first");
    world.RunFor(0.8f);
    EXPECT_GT(world.Part("Tip").transform().localPosition().y, 550);
    // The second toast begins 0.8 seconds into the first and starts again from height 300. The
    // first would have ended 0.2 seconds later, so finding "second" after another 0.8 shows that
    // the old end no longer counts. At 1.1 seconds the second has passed its own end.
    world.bridge().ShowTip("second");
    EXPECT_EQ(world.Part("Tip").transform().localPosition().y, 300);
    world.RunFor(0.8f);
    EXPECT_EQ(ShownToast(world), "second");
    world.RunFor(0.3f);
    EXPECT_EQ(ShownToast(world), "");
}

TEST(Bridge, OnlyKnownVehiclesHaveAName) {
    PlatformWorld world;
    // An unknown id gives an empty name, and so does the empty id. The match is by exact case:
    // "Tank" has a name and "tank" has none.
    const std::pair<const char*, const char*> names[] = {{"Missile Launcher Truck", "导弹发射机"},
                                                         {"Biplane", "双翼飞机"},
                                                         {"F1", "四驱赛车"},
                                                         {"Airplane", "滑翔机"},
                                                         {"Car", "赛车"},
                                                         {"Mammoth", "猛犸炮"},
                                                         {"Hoverboard", "滑板"},
                                                         {"Segway", "暗影"},
                                                         {"Tractor", "拖拉机"},
                                                         {"Tank", "坦克"},
                                                         {"Unicycle", "杂技车"},
                                                         {"Truck", "卡车"},
                                                         {"Helicopter", "直升机"},
                                                         {"Tiltrotor", "双向战机"},
                                                         {"Monowheel", "独轮车"},
                                                         {"Chopper", "雷神"},
                                                         {"Buggy", "儿童车"},
                                                         {"Bus", "公交车"},
                                                         {"Drone", "无人机"},
                                                         {"Motorcycle", "摩托车"},
                                                         {"Twinjet", "喷气飞机"},
                                                         {"Double Wheel", ""},
                                                         {"", ""},
                                                         {"tank", ""}};
    for (const auto& [id, name] : names) EXPECT_EQ(world.bridge().GetCarName(id), name) << id;
}

TEST(Exit, BackAsksOnceAndPausesUntilThePlayerStaysOrQuits) {
    for (const std::string channel : {"sucai", "common", "vivo", "oppo", "xiaomi"}) {
        SCOPED_TRACE(channel);
        PlatformWorld world(channel, "none");
        world.PressBack();
        // A second press changes nothing on the game's own question; it would dismiss a store's dialog.
        if (world.bridge().GetChannel()) world.PressBack();
        // GetChannel is true where the game asks with its own ExitPanel and false where a store's
        // dialog asks instead. Either way the time scale is 0 until an answer is given.
        EXPECT_EQ(world.Part("ExitPanel").activeSelf(), world.bridge().GetChannel());
        EXPECT_EQ(engine::Time::timeScale(), 0);
        world.TapShown("AgainButton");
        EXPECT_EQ(engine::Time::timeScale(), 1);
        EXPECT_EQ(engine::Application::exitCode(), std::nullopt);

        world.PressBack();
        world.TapShown("ExitButton");
        EXPECT_EQ(engine::Application::exitCode(), 0);
    }
}

// The pages that the stand-in shows, newest last, by the title they show.
std::vector<std::string> ShownPages() {
    std::vector<std::string> titles;
    for (const engine::SceneObject* root : engine::Scenes::app().roots()) {
        // A root counts as a page if it has a title at this path, which leaves out other roots of
        // the app scene.
        if (const engine::Transform* title = root->transform().Find("Sheet/Bar/Title"); title && root->activeSelf())
            titles.push_back(title->GetComponent<engine::Text>()->text());
    }
    return titles;
}

TEST(Exit, BackClosesTheNewestPageAloneAndOnlyThenAsks) {
    for (const std::string channel : {"common", "oppo"}) {
        SCOPED_TRACE(channel);
        PlatformWorld world(channel, "none");
        world.bridge().ShowSettingPanel();
        world.bridge().OpenPrivacy();
        world.bridge().OpenUser();
        world.Step();
        ASSERT_THAT(ShownPages(), ElementsAre("隐私政策", "用户协议"));
        // Drops the events of opening the pages, so that the empty check below speaks for the Back
        // presses alone.
        world.TakeEvents();

        world.PressBack();
        EXPECT_THAT(ShownPages(), ElementsAre("隐私政策"));
        world.PressBack();
        EXPECT_THAT(ShownPages(), IsEmpty());
        EXPECT_TRUE(world.bridge().IsSettingPanelShow());
        EXPECT_FALSE(world.Part("ExitPanel").activeSelf());
        EXPECT_FALSE(engine::Time::paused());
        EXPECT_THAT(world.TakeEvents(), IsEmpty());

        world.PressBack();
        EXPECT_EQ(world.Part("ExitPanel").activeSelf(), channel == "common");
        EXPECT_THAT(world.TakeEvents(), channel == "common" ? Events{} : Events{"exitDialogOpened"});
        EXPECT_TRUE(engine::Time::paused());
    }
}

TEST(Exit, BackDismissesAStoresDialogAsItWouldTheSystemsOwn) {
    PlatformWorld world("vivo", "none");
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        world.PressBack();
        EXPECT_THAT(world.TakeEvents(), ElementsAre("exitDialogOpened"));
        EXPECT_TRUE(engine::Time::paused());
        world.PressBack();
        EXPECT_THAT(world.TakeEvents(), IsEmpty());
        EXPECT_FALSE(engine::Time::paused());
        EXPECT_EQ(engine::Application::exitCode(), std::nullopt);
    }
    world.PressBack();
    world.TapShown("AgainButton");
    world.PressBack();
    // Both openings are taken together, one before staying by button and one after it. A bridge
    // that still believed the dialog open would have dismissed it on the last press and written a
    // single event.
    EXPECT_THAT(world.TakeEvents(), ElementsAre("exitDialogOpened", "exitDialogOpened"));
}

TEST(Exit, BackOnThePrivacyPageTellsOnceThatItClosed) {
    PlatformWorld world;
    int closed = 0;
    // The bridge's OpenPrivacy is called without a callback, so this test goes to the publisher
    // for one that counts. The first press closes the page and the second reaches the exit
    // question, with the count still at 1.
    platform::Current().publisher->OpenPrivacy([&] { ++closed; });
    world.Step();
    world.PressBack();
    world.PressBack();
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(ShownPages(), IsEmpty());
    EXPECT_TRUE(world.Part("ExitPanel").activeSelf());
}

TEST(Exit, ClosingLeavesTheMessageAdToAWindowThatUsesIt) {
    for (const bool canHide : {true, false}) {
        PlatformWorld world;
        // The exit panel turns the message slot on. Closing the panel turns the slot off if this
        // is true; with false it stays on.
        world.bridge().isCanHideMsg = canHide;
        world.PressBack();
        EXPECT_TRUE(world.Part("bottomHT").activeSelf());
        world.TapShown("CloseButton");
        EXPECT_FALSE(world.Part("ExitPanel").activeSelf());
        EXPECT_EQ(world.Part("bottomHT").activeSelf(), !canHide);
    }
}

TEST(SettingPanel, EachSwitchShowsTheIconOfItsStoredState) {
    PlatformWorld world;
    world.bridge().ShowSettingPanel();
    world.Step();
    for (const auto& [name, key] : {std::pair{"Sound", "IsMusicActive"}, {"Vibration", "IsVibrationsActive"}}) {
        const std::string path = std::string("SettingPanel/Dialog/Switches/") + name;
        // Each round ends with a tap that flips the switch for the next: on, off, on. A key that
        // was not stored yet reads as 1, so the first round sees the switch on.
        for (const bool on : {true, false, true}) {
            SCOPED_TRACE(fmt::format("{} {}", name, on));
            EXPECT_EQ(engine::Preferences::GetInt(key, 1), on ? 1 : 0);
            EXPECT_EQ(world.Part(path + "/On").activeSelf(), on);
            EXPECT_EQ(world.Part(path + "/Off").activeSelf(), !on);
            world.TapShown(name);
        }
    }
}

TEST(SettingPanel, OffersWhatTheChannelHasAndSwapsTheAdSlots) {
    for (const std::string& channel : StoreChannels) {
        SCOPED_TRACE(channel);
        PlatformWorld world(channel, "ready");
        // Fills the main slot first, so that its hiding can be seen. The setting panel turns
        // mainHT off and bottomHT on, and closing it swaps them back.
        world.bridge().OnShowVq();
        world.bridge().ShowSettingPanel();
        world.RunFor(0.2f);
        EXPECT_FALSE(world.Part("mainHT").activeSelf());
        EXPECT_TRUE(world.Part("bottomHT").activeSelf());
        EXPECT_EQ(world.Part("SettingPanel/Dialog/MoreGames").activeSelf(), channel == "oppo");
        EXPECT_EQ(world.Part("SettingPanel/Dialog/Support").activeSelf(), channel == "oppo");
        EXPECT_EQ(world.Part("SettingPanel/Dialog/Feedback").activeSelf(), channel == "vivo");

        world.TapShown("Close");
        EXPECT_FALSE(world.bridge().IsSettingPanelShow());
        EXPECT_TRUE(world.Part("mainHT").activeSelf());
        EXPECT_FALSE(world.Part("bottomHT").activeSelf());
    }
}

}  // namespace
}  // namespace rollcall
