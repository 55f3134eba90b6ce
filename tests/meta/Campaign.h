/*
 * Supplies the content and the driver that the tests of play between levels share. Campaign writes
 * a small set of levels and groups and a saved level number into a Setup, WithAds adds the ad
 * channel's behaviour, and Player boots from the result and works the game through its buttons,
 * windows and labels. A typical path is Win, then the buttons on the win window, then GoOn to the
 * next level.
 */
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Screen.h"
#include "framework/currency/SoftCurrencyController.h"
#include "gameplay/ladder/VehiclesSaveData.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "meta/store/StoreVehicleButton.h"
#include "support/game/Run.h"

namespace test {

// Two groups of short levels. The first unlocks the hoverboard and gives the monowheel; the second brings nothing.
inline Setup Campaign(int firstGroup = 3, int levelNumber = 0, const Track& track = Track(1)) {
    Setup setup;
    // Registers the levels as content and also returns the JSON list of references to them:
    // levels(0, 3) puts Test/Level0 to Test/Level2 and yields the three matching "@" names.
    const auto levels = [&](int first, int count) {
        engine::Json references;
        for (int i = first; i < first + count; ++i) {
            setup.Content(fmt::format("Test/Level{}", i), track.text());
            references.Append(fmt::format("@Test/Level{}", i));
        }
        return references.Dump();
    };
    // Doubled braces are fmt's escape for a literal brace; the single pair takes the list of
    // levels.
    setup.Content("Test/First", fmt::format(R"({{"type": "LevelsGroup", "levelsRef": {},
        "_dummyToOpen": "@Vehicles/Hoverboard", "_giftDummy": "@Vehicles/Monowheel"}})",
                                            levels(0, firstGroup)));
    // Numbering goes on where the first group ended, so with three levels there this one holds
    // Level3 and Level4.
    setup.Content("Test/Second", fmt::format(R"({{"type": "LevelsGroup", "levelsRef": {}}})", levels(firstGroup, 2)));
    setup.Content("Levels/Campaign", R"({"_groups": ["@Test/First", "@Test/Second"]})");
    setup.Content("Rungs/1", R"({"alt2": {"price": 300}})");
    // A bonus level in between would upset the tests that count levels.
    setup.Content("Settings/GameCoreSettings", R"({"bonusLevels": {"enable": false}})");
    // Level numbers count from zero: with a first group of three, 2 is its last level and 3 opens
    // the second group.
    return setup.Saved("Level", levelNumber);
}

// A channel that shows its videos, whose ads are "ready", "none" or "fail".
inline Setup WithAds(Setup setup, std::string_view ads) {
    return setup.Content("platform", fmt::format(R"({{"channel": "vivo", "ads": "{}"}})", ads));
}

// The game as it is played between the levels.
class Player : public Game {
public:
    using Game::Game;

    int gems() const { return Get<rollcall::SoftCurrencyController>().earned(); }
    rollcall::VehiclesRecord& vehicles() const { return Get<rollcall::VehiclesSaveData>().value(); }
    std::string vehicle() const { return Get<rollcall::GCLevelFacade>().playerView()->vehicleDummy()->id(); }

    bool CanPress(std::string_view button) const { return playtest::FindButton(button).has_value(); }
    void AwaitButton(std::string_view button) {
        RunUntil([&] { return CanPress(button); }, 20);
    }
    // The whole label must match, not a part of it.
    bool Shows(std::string_view text) const {
        return std::ranges::any_of(level().scene().FindComponents<engine::Text>(),
                                   [&](const engine::Text* label) { return label->text() == text; });
    }

    void TapOn(const engine::Component& target) {
        // Tap takes fractions of the screen, so the centre in pixels is divided by the screen's
        // size.
        Tap(engine::RectTransform::Of(target.object()).screenRect().center() / engine::Vec2(engine::Screen::size()));
    }
    // Twice in the same frame, and again in each of the next few.
    void Hammer(std::string_view button) {
        AwaitButton(button);
        // The place is looked up once. Later taps land there even if the button has gone, and so
        // reach whatever has come up in its stead.
        const engine::Vec2 place = playtest::FindButton(button).value();
        for (int frame = 0; frame < 3; ++frame) {
            for (int tap = 0; tap < 2; ++tap) {
                thumb.Press(place);
                thumb.Lift();
            }
            Step();
        }
    }

    void Win() {
        // This tap starts the level, so Win has to be called from the start screen.
        Tap();
        RunUntil([this] { return level().completed(); });
        ASSERT_TRUE(level().won());
    }
    // Declines whatever the win window still offers.
    void GoOn() {
        // The bot is let go once the won level's stage is gone, so that it has no hand in the next
        // one.
        HandTo(playtest::BotKind::Idle);
        RunUntil([] { return !playtest::Stage::Current(); });
        TakeBack();
        AwaitNextLevel();
    }

    void OpenStore() {
        Press("StoreButton");
        // The store needs some frames to come up before its cells can be found.
        RunFor(0.4f);
    }
    rollcall::StoreVehicleButton& Cell(std::string_view id) const {
        for (auto* cell : level().scene().FindComponents<rollcall::StoreVehicleButton>()) {
            // A cell may have no vehicle, so the dummy is checked before its id is read. The
            // reference returned is good only while the store is open.
            if (cell->vehicleInfo().dummy && cell->vehicleInfo().dummy->id() == id) return *cell;
        }
        throw std::runtime_error(fmt::format("The store shows no {}.", id));
    }
};

}  // namespace test
