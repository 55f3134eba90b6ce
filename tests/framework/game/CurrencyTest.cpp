/*
 * Covers the soft currency from pickup to payout and what the player sees of it. Collecting adds
 * to the level's own sum, and a win multiplies that sum and moves it into the saved balance;
 * counters on the canvas follow both. The later tests spawn real templates under the window
 * container and let the game run, to check pooled gems and icons, the timing of the flights and a
 * marker that follows a world object. The Currency fixture starts them with a balance of 100.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/assets/TypeRegistry.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "framework/currency/FlyingBunchIconsAnimation.h"
#include "framework/currency/SoftCurrencyController.h"
#include "framework/currency/SoftCurrencyPresenter.h"
#include "framework/currency/SoftCurrencyViews.h"
#include "framework/game/SmallGame.h"
#include "framework/popups/WorldSpaceToCanvasSpace.h"
#include "framework/windows/Containers.h"
#include "support/engine/Near.h"

namespace rollcall {
namespace {

using engine::Vec3;
using test::Near;
using test::SmallGame;
using testing::ElementsAre;

TEST(Payout, AWinPaysOnceRoundedToEvenAndNeverWraps) {
    struct Case {
        int balance, gems;
        float multiplier;
        int after;
    };
    // Halves go to the even neighbour: 7 * 1.5 = 10.5 pays 10, and 5 * 1.5 = 7.5 pays 8, giving
    // 108. The last two cases would overflow an int, in the sum and in the product, and stop at
    // INT_MAX.
    for (const auto [balance, gems, multiplier, after] :
         {Case{0, 7, 1.5f, 10}, Case{100, 5, 1.5f, 108}, Case{3, 0, 4, 3}, Case{INT_MAX - 1, 9, 1, INT_MAX},
          Case{1, INT_MAX, 10, INT_MAX}}) {
        SmallGame game({.save = fmt::format(R"({{"SoftCurrencyAmount": {}}})", balance)});
        auto& currency = game.Get<SoftCurrencyController>();
        currency.Collect(gems);
        currency.SetMultiplier(multiplier);
        // Checked before the win as well, since the total already adds the two and would turn
        // negative if it wrapped.
        EXPECT_GE(currency.total(), std::max(balance, gems));
        int changes = 0;
        // Connected after the collecting, so that only the win is counted. One change is reported
        // even when there are no gems and the balance stays at 3.
        currency.onChange.On([&] { ++changes; });
        game.level().Win();
        // The second win must neither pay nor report again.
        game.level().Win();
        EXPECT_EQ(game.saved("SoftCurrencyAmount").number(), after);
        EXPECT_EQ(changes, 1);
        // Once paid, the gems are part of the balance and no longer added on top, though the
        // level's own count still shows them, without the multiplier.
        EXPECT_EQ(currency.total(), after);
        EXPECT_EQ(currency.collectedDuringLevel(), gems);
    }
}

TEST(Payout, OverspendingStopsAtZeroAndALowMultiplierIsRefused) {
    SmallGame game({.save = R"({"SoftCurrencyAmount": 5})"});
    auto& currency = game.Get<SoftCurrencyController>();
    // Spending 6 of 5 takes what is there, and the zero is saved at once.
    currency.Use(6);
    EXPECT_EQ(game.saved("SoftCurrencyAmount").number(), 0);
    currency.SetMultiplier(2);
    // A refused multiplier leaves the earlier one in force.
    currency.SetMultiplier(0.5f);
    EXPECT_EQ(currency.multiplier(), 2);
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre("Multiplier can't be less 1."));
}

// Stands in for the player and merely counts what it is given. Its transform has to name the base
// class, or it would call itself without end.
struct Picker : engine::Component, ISoftCurrencyPicker {
    engine::Transform& transform() const override { return Component::transform(); }
    bool canPickUpSoftCurrency() const override { return willing; }
    bool useSoftCurrencyAmountDisplay() const override { return true; }
    void AddSoftCurrency() override { ++picked; }

    bool willing = true;
    int picked = 0;
};

// The game is declared first because the controller is fetched from it. The helpers spawn below
// the window container, and the icons are looked for there too.
class Currency : public testing::Test {
protected:
    template <class T>
    T& MakeOnCanvas(const std::string& json) {
        return *game.Spawn(json, &game.Get<WindowContainer>().transform()).GetComponent<T>();
    }
    SoftCurrencyDisplay& Counter(const std::string& type) {
        return MakeOnCanvas<SoftCurrencyDisplay>(
            fmt::format(R"({{"template": "@UI/Hud/Balance", "SoftCurrencyDisplay": {{"_type": "{}"}}}})", type));
    }
    static std::string Shown(const SoftCurrencyDisplay& counter) {
        return counter.GetComponentInChildren<engine::Text>()->text();
    }
    // Finds the icons in flight. Those waiting to be used again don't turn up, which is why the
    // list is empty after a landing.
    std::vector<SoftCurrencyFlyIconView*> Icons() const {
        return game.Get<WindowContainer>().GetComponentsInChildren<SoftCurrencyFlyIconView>();
    }

    SmallGame game{{
        .settings = R"({"currency": {"useSoftCurrencyPool": true, "softCurrency3DTemplate": "@Track/Gem",
            "enableSoftCurrencyFlyIcon": true, "softCurrencyFlyIconViewTemplate": "@UI/Hud/FlyingGem"}})",
        .save = R"({"SoftCurrencyAmount": 100})",
    }};
    SoftCurrencyController& currency = game.Get<SoftCurrencyController>();
};

TEST_F(Currency, AGemGoesOnceToAWillingPickerAndAgainAfterThePool) {
    // The type must be registered before the spawn below, whose JSON names it.
    engine::Service<engine::TypeRegistry>().AddAs<Picker>("Picker");
    Counter("Collected");
    auto& pool = game.Get<SoftCurrency3D::Pool>();
    SoftCurrency3D* gem = pool.Spawn();
    // With two colliders, both of which meet the gem in the same step.
    auto& picker = *game.Spawn(R"({"Picker": {}, "Rigidbody": {"_isKinematic": true}, "position": [0, 0, -9],
        "children": [{"layer": "Player", "BoxCollider": {}, "repeat": {"count": 2, "step": [0.1, 0, 0]}}]})")
                        .GetComponent<Picker>();
    // Moves onto the gem and away again. The way back matters: without it the next pass would not
    // be a new contact.
    const auto driveThrough = [&] {
        for (float z : {0.0f, -9.0f}) {
            picker.transform().setPosition({0, 0.7f, z});
            game.RunFor(0.1f);
        }
    };

    // First the picker is unwilling, then it is willing but is the one that spawned the gem.
    // Either is enough to leave the gem lying.
    picker.willing = false;
    driveThrough();
    picker.willing = true;
    gem->spawnedBy = &picker;
    driveThrough();
    EXPECT_EQ(picker.picked, 0);

    gem->spawnedBy = nullptr;
    driveThrough();
    // One, not two, although both colliders touch the gem.
    EXPECT_EQ(picker.picked, 1);
    EXPECT_FALSE(gem->object().activeSelf());
    EXPECT_EQ(Icons().size(), 1u);

    // The pool returns the very same gem, which must have forgotten that it was picked up.
    EXPECT_EQ(pool.Spawn(), gem);
    driveThrough();
    EXPECT_EQ(picker.picked, 2);
}

TEST_F(Currency, CountersFollowThePayoutAndOutliveEachOther) {
    SoftCurrencyDisplay &earned = Counter("Earned"), &collected = Counter("Collected");
    EXPECT_EQ(Shown(earned), "100");
    EXPECT_EQ(Shown(collected), "0");
    currency.Collect(5);
    // The earned counter includes gems not yet paid out: 100 + 5. After the win with a multiplier
    // of 2 it shows 100 + 10, while the collected one stays at 5.
    EXPECT_EQ(Shown(earned), "105");

    // A further counter of the same type comes and goes. Its end must not cut the first one off
    // from the updates.
    Counter("Earned").Destroy();
    game.RunFor(0.1f);
    currency.SetMultiplier(2);
    game.level().Win();
    EXPECT_EQ(Shown(earned), "110");
    EXPECT_EQ(Shown(collected), "5");
}

TEST_F(Currency, ABurstOfGemsSwellsTheCounterOnce) {
    const SoftCurrencyDisplay& counter = Counter("Collected");
    for (int i = 0; i < 10; ++i) currency.Collect(1);
    game.RunFor(SmallGame::Frame);
    // Ten gems in one frame give a single swelling of about 9%, not ten on top of each other, and
    // the scale then returns to exactly 1.
    EXPECT_NEAR(counter.transform().localScale().x, 1.09f, 0.001f);
    game.RunFor(0.3f);
    EXPECT_EQ(counter.transform().localScale().x, 1);
}

TEST_F(Currency, IconsFlyFromTheWorldToTheCounterAndAreUsedAgain) {
    const SoftCurrencyDisplay& counter = Counter("Collected");
    auto& presenter = game.Get<SoftCurrencyPresenter>();
    const Vec3 place{1, 2, 10};
    presenter.SpawnIcons(place, 3, 2);
    const auto icons = Icons();
    ASSERT_EQ(icons.size(), 3u);
    // The depth is dropped, as the icons lie flat on the canvas. The first icon starts exactly
    // here and the second one beside it.
    const Vec3 start(engine::Vec2(engine::Camera::main()->WorldToScreenPoint(place)), 0);
    EXPECT_THAT(icons[0]->transform().position(), Near(start, 0.1f));
    EXPECT_THAT(icons[1]->transform().position(), testing::Not(Near(start, 0.1f)));

    game.RunFor(0.6f);
    EXPECT_THAT(icons[2]->transform().position(), Near(counter.imgIcon()->transform().position(), 0.1f));
    EXPECT_THAT(Icons(), testing::IsEmpty());
    // The second round must get the same objects as the first, in whatever order.
    presenter.SpawnIcons(place, 3, 2);
    EXPECT_THAT(Icons(), testing::UnorderedElementsAreArray(icons));
}

TEST_F(Currency, ABunchCompletesAfterItsSlowestIconOrWithoutAnArea) {
    auto& area = MakeOnCanvas<FlyingBunchIconsAnimationArea>(
        R"({"template": "@UI/Hud/GemBunchArea", "FlyingBunchIconsAnimationArea": {"_durationMinMax": [0.1, 1.5]}})");
    // Spells out the codes that a bunch reports. The listener is added after Spawn has returned,
    // so even a bunch that ends without flying must report later than that. It is removed at the
    // end because it writes to a local string; 2.5 seconds outlast the longest flight of 1.5.
    const auto heardOf = [&](int amount) {
        std::string heard;
        auto* bunch = game.Get<FlyingBunchIconsAnimationPresenter>().Spawn("Gems", amount, {}, {100, 100, 0});
        bunch->onChange.On([&](unsigned code) { heard += std::to_string(code); });
        game.RunFor(2.5f);
        bunch->onChange.OffAll();
        return heard;
    };
    // A 2 for each of the twelve icons, then a single 1 at the end. An amount of zero reports
    // nothing, not even the 1.
    EXPECT_EQ(heardOf(12), std::string(12, '2') + "1");
    EXPECT_THAT(area.transform().children(), testing::IsEmpty());
    EXPECT_EQ(heardOf(0), "");

    area.Destroy();
    game.RunFor(0.1f);
    // Without an area nothing can fly, but whoever waits for the end still gets the 1, and an
    // error names the bunch.
    EXPECT_EQ(heardOf(5), "1");
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre(testing::HasSubstr("Gems")));
}

TEST_F(Currency, AMarkerEasesAfterItsObjectAndKeepsOnScreen) {
    auto& marker = MakeOnCanvas<WorldSpaceToCanvasSpace>(
        R"({"RectTransform": {"size": [40, 60]}, "WorldSpaceToCanvasSpace": {"bordersOffset": 10}})");
    const Vec3 middle(engine::Vec2(engine::Screen::size()) / 2.0f, 0);
    engine::Transform& followed = engine::SceneObject::Create("Followed")->transform();
    followed.setPosition({0, 0, 10});
    // Setting the object places the marker at once. Until an update method is chosen, later moves
    // of the object leave it where it is.
    marker.setFollowWorldObject(&followed);
    followed.setPosition({0, 0, -10});
    game.RunFor(0.1f);
    EXPECT_THAT(marker.transform().position(), Near(middle, 0.1f));

    marker.updateMethod = UpdateMethod::PerFrameLate;
    game.RunFor(SmallGame::Frame);
    EXPECT_THAT(marker.transform().position(), Near(middle * 0.6f, 0.1f)) << "a fifth of the way to its mirror image";

    // Validate places the marker without easing. The chosen border holds only its own axis: x
    // stops at the offset of 10, while y may leave the screen.
    marker.borders = WorldSpaceToCanvasSpace::Borders::Left;
    marker.Validate();
    EXPECT_THAT(marker.transform().position(), Near({10, -middle.y, 0}, 0.1f));
    marker.borders = WorldSpaceToCanvasSpace::Borders::Bottom;
    // With the size counted in, half the height joins the offset: 10 + 60 / 2 = 40.
    marker.applyBorderToSize = true;
    marker.Validate();
    EXPECT_THAT(marker.transform().position(), Near({-middle.x, 40, 0}, 0.1f));
}

}  // namespace
}  // namespace rollcall
