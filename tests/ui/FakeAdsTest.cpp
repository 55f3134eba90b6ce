/*
 * Exercises the simulated ads on a test engine, without booting the whole game. Create puts one ad
 * from content on a fresh canvas and records its open, click and close signals in `heard`;
 * CreateVideo also records payments in `earned`. The tests tap parts by path, let time run and
 * compare the recorded lists. `ad` points at the ad created last, and the helpers act on that one.
 */
#include <gmock/gmock.h>

#include "app/GameTypes.h"
#include "engine/assets/Content.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/inject/Container.h"
#include "signals/SignalHub.h"
#include "support/engine/Finger.h"
#include "ui/ads/FakeAds.h"

namespace rollcall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FakeAds : public testing::Test {
protected:
    // Members are constructed before this body runs, so the engine in `world` is already up when
    // the types are registered and the hub is bound.
    FakeAds() {
        RegisterGameTypes(engine::Service<engine::TypeRegistry>());
        engine::Container::Root().Bind<SignalHub>();
    }

    template <class T>
    T& Create(const std::string& name) {
        engine::Transform& canvas = world.Spawn(R"({"template": "@UI/Kit/Canvas"})").transform();
        T* created =
            engine::Container::Root().Instantiate(engine::Content::Load<T>("UI/SimulatedAds/" + name), &canvas);
        ad = created;
        ad->onOpen.On([this] { heard.emplace_back("open"); });
        ad->onClick.On([this] { heard.emplace_back("click"); });
        ad->onClose.On([this] { heard.emplace_back("close"); });
        return *created;
    }
    void CreateVideo() {
        Create<FakeRV>("Video").onEarn.On([this](int amount) { earned.push_back(amount); });
    }

    engine::SceneObject& Part(std::string_view path) { return ad->transform().Find(path)->object(); }
    void Tap(std::string_view path) { test::Finger(world).Tap(Part(path)); }
    std::string timer() { return Part("Timer").GetComponent<engine::Text>()->text(); }

    test::TestEngine world;
    FakeAd* ad = nullptr;
    std::vector<std::string> heard;
    std::vector<int> earned;
};

TEST_F(FakeAds, APlainOneOnlyReportsItsButtonWhileAnInterstitialCloses) {
    Create<FakeAd>("Plain");
    EXPECT_FALSE(ad->object().activeSelf());
    ad->Show(5);
    Tap("Close");
    EXPECT_THAT(heard, ElementsAre("open", "click"));
    // The plain ad's button does not close it, so the test has to hide it itself.
    ad->Hide();

    heard.clear();
    Create<FakeInterstitial>("Interstitial").Show();
    Tap("Close");
    EXPECT_THAT(heard, testing::UnorderedElementsAre("open", "click", "close"));
    EXPECT_FALSE(ad->object().activeSelf());
}

TEST_F(FakeAds, AVideoPaysOnceAShowingWhenItsTimeIsUpEvenInAPausedGame) {
    CreateVideo();
    // With the time scale at zero, the countdown can only advance on unscaled time.
    engine::Time::setTimeScale(0);
    for (int showing = 0; showing < 10; ++showing) {
        ad->Show();
        EXPECT_TRUE(Part("Timer").activeSelf());
        EXPECT_THAT(timer(), testing::MatchesRegex("0[3-7]\\.00"));
        // A timer of "05.00" gives 5, so the first check falls at 4.9 seconds with nothing paid
        // and the second at 5.2 with one payment.
        world.RunFor(std::stof(timer()) - 0.1f);
        EXPECT_THAT(earned, IsEmpty());
        world.RunFor(0.3f);
        // Taking the list out empties it, so that each showing is counted by itself.
        EXPECT_THAT(std::exchange(earned, {}), ElementsAre(50));
        EXPECT_FALSE(Part("Timer").activeSelf());
        Tap("Close");
        EXPECT_FALSE(ad->object().activeSelf());
    }
}

TEST_F(FakeAds, ClosingAVideoEarlyWarnsAndHoldsTheCountdown) {
    CreateVideo();
    ad->Show();
    world.RunFor(1);
    Tap("Close");
    const float held = std::stof(timer());
    // Ten seconds outlast the longest countdown of 7, so a timer still at its old value was really
    // held.
    world.RunFor(10);
    Tap("Warning/Dialog/No");
    EXPECT_FALSE(Part("Warning").activeSelf());
    EXPECT_NEAR(std::stof(timer()), held, 0.05f);

    Tap("Close");
    Tap("Warning/Dialog/Yes");
    world.RunFor(10);
    EXPECT_FALSE(ad->object().activeSelf());
    EXPECT_THAT(earned, IsEmpty());

    // The next showing is neither held nor warned.
    ad->Show();
    EXPECT_FALSE(Part("Warning").activeSelf());
    world.RunFor(8);
    EXPECT_THAT(earned, ElementsAre(50));
}

}  // namespace
}  // namespace rollcall
