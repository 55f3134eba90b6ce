#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/inject/Container.h"
#include "framework/config/RemoteConfigValue.h"
#include "framework/effects/SlowMotionController.h"
#include "framework/modules/HapticService.h"
#include "framework/modules/PublisherMediator.h"
#include "platform/PlatformFixture.h"
#include "support/engine/Strays.h"

namespace rollcall {
namespace {

using test::PlatformWorld;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Binds T in the root container and resolves it at once, so a test can use one game class without
// setting up the others.
template <class T>
T& Make() {
    engine::Container::Root().Bind<T>();
    return engine::Container::Root().Resolve<T>();
}

TEST(PlatformFile, KeysLeftOutKeepTheirValuesAndABrokenFileIsRefusedByName) {
    PlatformWorld world(R"({"deviceId": "tester"})");
    EXPECT_EQ(platform::Current().deviceId, "tester");
    EXPECT_EQ(platform::Current().host->channel(), "common");
    EXPECT_TRUE(platform::Current().host->IsAdReady("box_qelt"));

    const std::filesystem::path file = world.dataDir.path() / "other.json";
    const auto isRefused = testing::ThrowsMessage<engine::ContentError>(HasSubstr("other.json"));
    EXPECT_THAT([&] { platform::Start(file); }, isRefused) << "missing";
    // None of these falls back to defaults: an empty or cut-off text, a list in place of an
    // object, an unknown ads value, a misspelt key and a remote that is no object all throw.
    for (const char* text : {"", "{", "[]", R"({"ads": "sometimes"})", R"({"chanel": "oppo"})", R"({"remote": 3})"}) {
        std::ofstream(file) << text;
        EXPECT_THAT([&] { platform::Start(file); }, isRefused) << text;
    }
}

TEST(PlatformFile, OnlyAPlainFileWithinItsBoundIsReadAndTheRestIsRefusedByNameWithoutWaiting) {
    PlatformWorld world;
    const test::TempDir elsewhere;
    const std::filesystem::path file = world.dataDir.path() / "other.json";
    for (const test::Stray stray : test::Strays) {
        test::Place(stray, file, elsewhere.path() / "outside");
        test::WithoutWaitingOn(file, [&] {
            EXPECT_THAT([&] { platform::Start(file); },
                        testing::ThrowsMessage<engine::ContentError>(HasSubstr(file.string() + ": it is a")))
                << test::Name(stray);
        });
    }
    EXPECT_THAT([&] { platform::Start("/dev/zero"); },
                testing::ThrowsMessage<engine::ContentError>(HasSubstr("/dev/zero: it is a device")));
    // Removes what the last stray left at this path, be it file or folder. The new file is valid
    // JSON followed by 1,048,576 spaces, which JSON allows, so only its size can be the reason for
    // the refusal.
    std::filesystem::remove_all(file);
    std::ofstream(file) << R"({"deviceId": "tester"})" << std::string(1 << 20, ' ');
    EXPECT_THAT([&] { platform::Start(file); },
                testing::ThrowsMessage<engine::ContentError>(HasSubstr(file.string() + ": it is larger than 1 MB")));
}

TEST(EventFile, WhateverStandsInItsPlaceIsReplacedByAPlainFileAndNothingElsewhereChanges) {
    for (const test::Stray stray : test::Strays) {
        SCOPED_TRACE(test::Name(stray));
        test::LogRecorder log;
        const test::TempDir dataDir, elsewhere;
        const std::filesystem::path file = dataDir.path() / "events.jsonl", outside = elsewhere.path() / "outside";
        test::Place(stray, file, outside);
        test::WithoutWaitingOn(file, [&] {
            engine::Engine engine({.contentRoots = {test::SourceDir() / "content"}, .dataDir = dataDir.path()});
            engine.Add<engine::Storage>();
            platform::Start(std::nullopt);
            platform::Current().publisher->LevelStarted(3);
            platform::Current().publisher->LevelStarted(4);
        });
        // A folder with content is the one stray that is not replaced. Two events are lost, but a
        // single warning is written.
        if (stray == test::Stray::FullFolder) {
            // Said once, and the game goes on without the record.
            EXPECT_THAT(log.warnings, ElementsAre(HasSubstr(file.string() + " cannot be written")));
            continue;
        }
        // symlink_status does not follow links, so a link to a plain file would fail here.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        EXPECT_THAT(test::EventReader(dataDir).Take(), ElementsAre("levelStarted 3", "levelStarted 4"));
        if (std::filesystem::exists(outside)) {
            std::ifstream stream(outside);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), "outside");
        }
    }
}

// As a link to elsewhere is replaced rather than followed, so the file that a hard link shares is never added to.
TEST(EventFile, AFileItSharesWithAnotherNameKeepsWhatItHeldAndIsNotAddedTo) {
    const test::TempDir dataDir, elsewhere;
    const std::filesystem::path file = dataDir.path() / "events.jsonl", outside = elsewhere.path() / "outside";
    const std::string before = std::string(R"({"to": "publisher", "event": "levelStarted", "level": 1})") + "\n";
    std::ofstream(outside) << before;
    std::filesystem::create_hard_link(outside, file);
    {
        engine::Engine engine({.contentRoots = {test::SourceDir() / "content"}, .dataDir = dataDir.path()});
        engine.Add<engine::Storage>();
        platform::Start(std::nullopt);
        platform::Current().publisher->LevelStarted(3);
        platform::Current().publisher->LevelStarted(4);
    }
    // The event already in the file is kept, so 1 comes before 3 and 4, while the other name still
    // holds just the old line. Adding in place would have changed both, as hard links share their
    // content.
    EXPECT_THAT(test::EventReader(dataDir).Take(), ElementsAre("levelStarted 1", "levelStarted 3", "levelStarted 4"));
    std::ifstream stream(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), before);
}

TEST(EventFile, StaysSmallAndEndsWithTheNewestEvent) {
    PlatformWorld world;
    const std::string id(1000, 'x');
    // This offers at least 2,000,000 bytes, and the files in the data folder together must stay
    // below 600,000, so older events have to go.
    for (int i = 0; i < 2000; ++i) platform::Current().analytics->DesignEvent(id);
    platform::Current().publisher->LevelStarted(7);

    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(world.dataDir.path())) bytes += file.file_size();
    EXPECT_LT(bytes, 600'000u);
    EXPECT_EQ(world.TakeEvents().back(), "levelStarted 7");
}

TEST(FullScreenAds, HoldTheGameStillSwallowTapsAndPlayOneAfterAnother) {
    PlatformWorld world("xiaomi", "ready");
    engine::SceneObject& screen = world.Spawn(R"({"template": "@UI/Kit/Canvas", "children": [{"Button": {}}]})");
    int clicks = 0, paid = 0;
    screen.GetComponentInChildren<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    const float before = engine::Time::unscaledTime();

    world.bridge().OnShowAdPlaque("game_in", 1, true);
    world.bridge().OnShowAd("fast_qelt", [&] { ++paid; });
    // Taps drive the ads until the reward comes; the bound of 200 turns a reward that stays out
    // into a failed check, not an endless loop. None of these taps may reach the button below, and
    // unscaled time may advance by about one frame at most.
    for (int taps = 0; paid == 0 && taps < 200; ++taps) world.finger.Tap(screen);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(engine::Time::unscaledTime(), before, 1.5f * PlatformWorld::Frame);
    // Both openings are recorded before the first closing, and the closings follow the order of
    // the requests.
    EXPECT_THAT(world.TakeEvents(),
                ElementsAre("adOpened game_in", "adOpened fast_qelt", "adClosed game_in", "adClosed fast_qelt"));

    world.finger.Tap(screen);
    EXPECT_EQ(clicks, 1);
}

TEST(FullScreenAds, PayNothingToASceneThatIsGone) {
    PlatformWorld world("xiaomi", "ready");
    // Asked for from a hook of the scene's last frame.
    struct LastWish : engine::Component {
        void OnDisable() override {
            QKVQManager::instance()->OnShowAd("fast_qelt", [] { ADD_FAILURE() << "paid"; });
        }
    };
    // Unloading disables the component, whose hook then asks for the ad. The ad still opens and
    // closes, yet its callback is dropped because the scene that asked is gone.
    engine::Scenes::Unload(world.Spawn("{}").AddComponent<LastWish>()->object().scene());
    world.RunFor(3);
    EXPECT_THAT(world.TakeEvents(), ElementsAre("adOpened fast_qelt", "adClosed fast_qelt"));
}

TEST(Pages, EachOpensOverTheGameAndTellsOnceThatItClosed) {
    PlatformWorld world;
    for (const char* action : {"OpenUser", "OpenPrivacy", "OnMoreGame"}) {
        world.bridge().FindAction(action)();
        world.Step();
        world.TapShown("Close");
    }
    EXPECT_THAT(world.TakeEvents(),
                ElementsAre("pageOpened UserAgreement", "pageOpened Privacy", "pageOpened MoreGames"));

    int closed = 0;
    platform::Current().publisher->OpenPrivacy([&] { ++closed; });
    world.Step();
    world.TapShown("Close");
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(engine::Scenes::app().FindComponents<engine::Button>(), IsEmpty());
}

TEST(Exit, SlowMotionDoesNotEndThePause) {
    PlatformWorld world;
    // Slow motion has been started when Back pauses the game, and game time must then stand
    // exactly still for two seconds, so it may not write its own scale over the 0. Staying gives
    // 1, not the slowed 0.3.
    Make<SlowMotionController>().ScaleTo(0.3f, 0.2f, 0.2f);
    world.PressBack();
    const float pausedAt = engine::Time::time();
    world.RunFor(2);
    EXPECT_EQ(engine::Time::time(), pausedAt);
    world.TapShown("AgainButton");
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST(RemoteValues, AreReadAsTheTypeAskedForOrGiveTheDefault) {
    PlatformWorld world(R"({"remote": {"int": 2, "intText": "2", "real": 1.5, "on": true, "onText": "true",
                                       "word": "abc", "huge": 5000000000, "list": [1]}})");
    auto& getter = Make<HalcyraCorvanePreProjectMediator>();
    // A whole number is accepted, also as text. 1.5 is not cut to 1, and 5000000000 is above the
    // int limit of 2147483647, so both give the default, as do a word, a list and an absent key.
    for (const auto& [key, value] : {std::pair{"int", 2},
                                     {"intText", 2},
                                     {"real", -1},
                                     {"word", -1},
                                     {"huge", -1},
                                     {"list", -1},
                                     {"absent", -1}}) {
        EXPECT_EQ(getter.GetConfigValue(key, -1), value) << key;
    }
    for (const auto& [key, value] : {std::pair{"on", true}, {"onText", true}, {"word", false}, {"absent", false}}) {
        EXPECT_EQ(getter.GetConfigValue(key, false), value) << key;
    }
    EXPECT_EQ(getter.GetConfigValue("real", 0.f), 1.5f);
    EXPECT_EQ(getter.GetConfigValue("int", 0.f), 2);
    EXPECT_EQ(getter.GetConfigValue("word", std::string("none")), "abc");
    EXPECT_EQ(getter.GetConfigValue("absent", std::string("none")), "none");
}

TEST(RemoteValues, AreZeroUntilTheFirstFetchAndAnnounceEveryOne) {
    struct Lives : IntValueRC {
        std::string remoteKey() const override { return "lives"; }
        int defaultValue() const override { return 3; }
    };
    PlatformWorld world(R"({"remote": {"showAds": true}})");
    auto& fetcher = Make<RemoteConfigFetcherEngineRC>();
    auto& showAds = Make<ShowAdsRC>();
    auto& lives = Make<Lives>();
    int updates = 0;
    showAds.onUpdated.On([&] { ++updates; });

    fetcher.Initialize();
    EXPECT_FALSE(showAds.value());
    // Before the first fetch the value is 0, not the default 3. Afterwards it is 3, since the
    // remote values have no such key and the default steps in.
    EXPECT_EQ(lives.value(), 0);
    EXPECT_EQ(showAds.origin(), RemoteConfigOrigin::Default);

    // Unloading the scene must not stop the fetch that is under way.
    engine::Scenes::Unload(engine::Scenes::current());
    world.RunFor(1);
    EXPECT_TRUE(showAds.value());
    EXPECT_EQ(lives.value(), 3);
    EXPECT_EQ(showAds.origin(), RemoteConfigOrigin::Remote);
    EXPECT_EQ(updates, 1);

    lives.Fetch();
    world.RunFor(1);
    // showAds is updated again although lives asked, as one fetch announces to the other values
    // too.
    EXPECT_EQ(updates, 2);
}

TEST(RemoteValues, KnowWhenTheyCameFromTheCache) {
    struct Offline : platform::IRemoteConfig {
        // Completes inside the call, so the origin can be read below without running a frame.
        void Fetch(std::function<void(Origin)> onCompleted) override { onCompleted(Origin::Cached); }
        engine::Json Value(const std::string&) const override { return {}; }
    };
    PlatformWorld world;
    platform::Current().remoteConfig = std::make_unique<Offline>();
    Make<RemoteConfigFetcherEngineRC>();
    auto& showAds = Make<ShowAdsRC>();
    showAds.Fetch();
    EXPECT_EQ(showAds.origin(), RemoteConfigOrigin::Cached);
}

TEST(Haptics, PlayTheirOwnTypeAndOnlyWhileEnabled) {
    PlatformWorld world;
    IHapticService& haptics = Make<HapticService>();
    using H = IHapticService;
    int type = 0;
    // The order matters: the expected type counts up from 0, so Selection must play 0 and
    // SoftImpact 8.
    for (const auto play : {&H::Selection, &H::Success, &H::Warning, &H::Failure, &H::LightImpact, &H::MediumImpact,
                            &H::HeavyImpact, &H::RigidImpact, &H::SoftImpact}) {
        (haptics.*play)();
        EXPECT_THAT(world.TakeEvents(), ElementsAre(fmt::format("played {}", type++)));
    }
    EXPECT_TRUE(haptics.playing());
    // The last haptic has to end first, or playing() could still be true below because of it and
    // not because of the disabled call.
    world.RunFor(0.5f);
    EXPECT_FALSE(haptics.playing());

    haptics.setEnabled(false);
    haptics.HeavyImpact();
    EXPECT_FALSE(haptics.playing());
    EXPECT_THAT(world.TakeEvents(), IsEmpty());
}

}  // namespace
}  // namespace rollcall
