/*
 * Spins the colour wheel on the start screen and checks that the crew's material, the sector under
 * the pointer and the saved index agree once it has stopped. Worn reads the shared character
 * material and UnderThePointer reads the wheel, so a test can compare the two without asking the
 * model. A spin needs its video, and without one nothing is saved.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/canvas/Image.h"
#include "engine/core/Application.h"
#include "engine/render/Material.h"
#include "gameplay/settings/CharacterSettings.h"
#include "gameplay/settings/GameSettings.h"
#include "meta/Campaign.h"
#include "meta/roulette/CharacterColorRoulettePresenter.h"

namespace test {
namespace {

// The colour is read from the one material in the settings, so it speaks for the whole crew.
engine::Color Worn() {
    return rollcall::MaterialSettings::def()->characterMaterial->color;
}

// The colour of the sector whose middle points straight up.
engine::Color UnderThePointer(const Player& player) {
    const engine::Transform* wheel =
        player.Find<rollcall::CharacterColorRouletteView>()->transform().Find("Spin/Rim/Wheel");
    for (const engine::Transform* sector : wheel->children()) {
        // With eight sectors of 45 degrees, the middle lies 22.5 degrees from the edge. DeltaAngle
        // compares round the circle, so 382.5 degrees would match as well.
        if (std::abs(engine::Math::DeltaAngle(sector->eulerAngles().z, 22.5f)) < 1)
            return sector->GetComponent<engine::Image>()->color();
    }
    // If no sector is centred, as when the wheel is between two, the answer is clear, which
    // matches no worn colour.
    return engine::Color::Clear();
}

TEST(Roulette, DressesTheCrewInTheColourItStopsOn) {
    Player player(Campaign());
    const engine::Color first = Worn();
    EXPECT_EQ(UnderThePointer(player), first);
    player.Press("Spin");
    player.RunFor(1);
    // The crew keeps its old colour while the wheel is turning and changes by the time it has
    // stopped.
    EXPECT_EQ(Worn(), first);
    player.RunFor(4);
    const engine::Color second = Worn();
    EXPECT_NE(second, first);
    EXPECT_EQ(UnderThePointer(player), second);

    player.Relaunch();
    EXPECT_EQ(Worn(), second);
    player.Press("Spin");
    player.RunFor(0.5f);
    // A second press while the wheel still turns must not leave wheel and crew with different
    // colours.
    player.Press("Spin");
    player.RunFor(5);
    EXPECT_EQ(UnderThePointer(player), Worn());
}

TEST(Roulette, TheSpinningWheelKeepsTheFramesAtFullRateUntilItStops) {
    Player player(Campaign());
    const auto askedWhile = [&](float seconds) {
        // This first call discards requests made before the window, so the second one answers for
        // these seconds alone.
        engine::Application::TakeFullRate();
        player.RunFor(seconds);
        return engine::Application::TakeFullRate();
    };
    player.Press("Spin");
    EXPECT_TRUE(askedWhile(0.5f));
    player.RunFor(5);
    EXPECT_FALSE(askedWhile(0.5f));
}

TEST(Roulette, WrapsASavedIndexAndDrawsThatColourLast) {
    // There are eight colours: 13 - 8 and -3 + 8 both give 5. The negative case matters because %
    // in C++ keeps the sign, so -3 % 8 is -3.
    for (const int saved : {13, -3}) {
        Player player(Campaign().Saved("CharacterColorIndex", saved));
        EXPECT_EQ(Worn(), rollcall::CharacterSettings::def()->characterColors[5]);
        std::set<int> drawn;
        for (int spin = 0; spin < 7; ++spin) {
            player.Press("Spin");
            drawn.insert(player.Get<rollcall::CharacterColorRouletteModel>().currIndex());
        }
        // Seven spins in a row must draw seven different colours, with no repeat.
        EXPECT_EQ(drawn.size(), 7u);
        EXPECT_EQ(player.saved("CharacterColorIndex"), engine::Json(5));
    }
}

TEST(Roulette, DoesNotSpinWithoutItsVideo) {
    for (const std::string_view ads : {"fail", "none"}) {
        Player player(WithAds(Campaign(), ads));
        ASSERT_EQ(player.CanPress("Spin"), ads == "fail");
        if (ads == "fail") player.Press("Spin");
        // Six seconds would be enough for a spin to finish, so a missing saved index means that
        // none took place.
        player.RunFor(6);
        EXPECT_TRUE(player.saved("CharacterColorIndex").isNull());
    }
}

}  // namespace
}  // namespace test
