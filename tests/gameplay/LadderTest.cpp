#include <limits>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Scenes.h"
#include "framework/currency/SoftCurrencyController.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/characters/Character.h"
#include "gameplay/ladder/VehicleDummyController.h"
#include "gameplay/levels/GCLevelsCollection.h"
#include "gameplay/losses/PlayerKillController.h"
#include "gameplay/player/PlayerCaptureController.h"
#include "gameplay/player/PlayerVehicleController.h"
#include "gameplay/settings/GCGameConfigs.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "gameplay/vehicles/VehicleDummySpot.h"
#include "support/game/Run.h"
#include "ui/widgets/PopUpView.h"

namespace rollcall {
namespace {

using engine::Json;
using test::Track;
using testing::ElementsAre;
using testing::HasSubstr;
using Player = GCSgnl::PlayerSignals;

TEST(Ladder, ThePlayerClimbsAllSevenRungsAndFallsBackDownThem) {
    Track track = Track().Characters(24);
    for (const int cost : {4, 4, 4, 4, 4, 3}) track.Wall(cost);
    test::Run run(track);
    std::vector<std::string> driven{run.vehicle()};
    const auto note = [&](VehicleDummy* vehicle) {
        driven.push_back(vehicle->id());
        run.ExpectSoundSeating();
    };
    run.Get<SignalHub>().Get<Player::NextVehicle>().On(note);
    run.Get<SignalHub>().Get<Player::PrevVehicle>().On(note);
    run.PlayUntilFinish();
    EXPECT_THAT(driven, ElementsAre("Unicycle", "Motorcycle", "Car", "Bus", "Tank", "Helicopter", "Airplane",
                                    "Helicopter", "Tank", "Bus", "Car", "Motorcycle", "Unicycle"));
    EXPECT_EQ(run.captured(), 2);
}

TEST(Ladder, OnTheHighestRungThoseWhoFindNoSeatStayBehindOrBecomeGems) {
    for (const bool toGems : {false, true}) {
        test::Run run(
            Track(2).Characters(7),
            test::Setup().Saved("ConfigProperties",
                                Json::Object({{"_configs", Json::Object({{"ExcessCharacterToGem", toGems}})}})));
        const auto turnedAway = run.Count<Player::NoSpaceToCaptureCharacter>();
        run.PlayUntilFinish();
        EXPECT_EQ(run.vehicle(), "Motorcycle");
        EXPECT_EQ(run.captured(), 5);
        EXPECT_EQ(*turnedAway, 3);
        EXPECT_EQ(run.Get<SoftCurrencyController>().collectedDuringLevel(), toGems ? 3 : 0);
    }
}

// What the pop-ups over the vehicle said, and how close two of them came, over a whole run.
struct PopUpWatch {
    int fullShown = 0, mostFullAtOnce = 0, plusTotal = 0;
    float closest = std::numeric_limits<float>::infinity();

    void Look() {
        std::vector<const TextPopUpView*> clear;
        std::map<const TextPopUpView*, int> plus;
        int full = 0;
        for (const TextPopUpView* popUp : engine::Scenes::current().FindComponents<TextPopUpView>()) {
            const std::string& text = popUp->text()->text();
            if (text == "FULL") {
                ++full;
                fullShown += _fullSeen.insert(popUp).second;
            }
            if (text.starts_with('+')) plus[popUp] = std::stoi(text.substr(1));
            if (popUp->GetComponent<engine::CanvasGroup>()->alpha() > 0.5f) clear.push_back(popUp);
        }
        mostFullAtOnce = std::max(mostFullAtOnce, full);
        for (const auto& [popUp, count] : _plus)
            if (!plus.contains(popUp)) plusTotal += count;
        _plus = std::move(plus);
        for (std::size_t a = 0; a < clear.size(); ++a) {
            for (std::size_t b = a + 1; b < clear.size(); ++b) {
                const float apart = clear[a]->transform().position().y - clear[b]->transform().position().y;
                closest = std::min(closest, std::abs(apart) / clear[a]->transform().worldScale().y);
            }
        }
    }

private:
    std::set<const TextPopUpView*> _fullSeen;
    std::map<const TextPopUpView*, int> _plus;
};

// Those who get in are counted in rising "+n", those turned away by a full vehicle told so once, and no two overlap.
TEST(Ladder, PopUpsCountTheCapturedAndSayFullOnceWithoutOverlapping) {
    // Crowds too big for the vehicle, and people spaced so far apart that each one makes a burst of their own.
    const std::string spacedOut = R"("repeat": {"count": 6, "step": [0, 0, 5]})";
    struct Case {
        Track track;
        int full;
    };
    for (const auto& [track, full] : {Case{Track(2).Characters(7), 1}, Case{Track(3).Characters(16), 1},
                                      Case{Track(7).Item("Man", spacedOut).Space(30), 0}}) {
        SCOPED_TRACE(track.text());
        // Room after the last of them for every pop-up to have come and gone before the finish.
        test::Run run(Track(track).Space(40));
        const auto gotIn = run.Count<Player::CaptureCharacter>();
        PopUpWatch watch;
        run.RunUntil(
            [&] {
                watch.Look();
                return run.level().finished();
            },
            40);
        EXPECT_EQ(watch.plusTotal, *gotIn);
        EXPECT_EQ(watch.fullShown, full);
        EXPECT_LE(watch.mostFullAtOnce, 1);
        EXPECT_GE(watch.closest, 100);
    }
}

TEST(Ladder, TheSavedChoiceIsDrivenAndALevelWithoutAHighestRungHasThemAll) {
    Json level = Json::Parse(Track().Characters(9).text());
    level.Remove("LevelMaxVehicleMode");
    test::Game game(test::Setup()
                        .Levels({level.Dump()})
                        .Saved("VehiclesSaveData", Json::Parse(R"({"_selectedVehicles": ["Monowheel"]})")));
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("Max Vehicle Mode didn't set in level")));
    const auto& ladder = game.Get<VehicleDummyController>();
    EXPECT_EQ(ladder.availableVehiclesCount(), 7);
    EXPECT_EQ(game.Find<VehicleDummy>()->id(), "Monowheel");
    EXPECT_EQ(ladder.dummies()[2]->required(), 6);
}

TEST(Seating, ADeathFreesOnlyTheSeatThatItsCharacterHolds) {
    test::Run run(Track().Characters(4).Space(40));
    run.RunUntil([&] { return run.captured() == 5; });
    run.RunFor(1);
    auto& aboard = run.Get<PlayerCaptureController>().characters;
    auto& kills = run.Get<PlayerKillController>();
    auto& vehicles = run.Get<PlayerVehicleController>();
    const auto& spots = run.player().vehicleDummy()->spots();

    kills.KillCapturedCharacter(aboard[1], 0);
    vehicles.TryReassemble();
    EXPECT_FALSE(spots[4]->isActive());
    // He has sat in the third seat, which is another's now.
    Character* third = spots[2]->character();
    kills.KillCapturedCharacter(spots[1]->character(), 0);
    EXPECT_EQ(spots[2]->character(), third);

    vehicles.SetCharacter(third, false);
    run.ExpectSoundSeating();
}

TEST(Seating, OneWhoDiesInMidJumpNeverTakesHisSeat) {
    test::Run run(Track().Characters(1).Space(30));
    run.RunUntil([&] { return run.captured() == 2; });
    const Character* jumper = run.Get<PlayerCaptureController>().characters.back();
    run.Get<PlayerKillController>().KillLastCharacterAndCastToCamera();
    run.RunFor(1);
    EXPECT_EQ(jumper->transform().parent(), nullptr);
    run.ExpectSoundSeating();
}

TEST(Groups, AChangeOfListsCountsForEveryAnswerFromTheNextLoadOn) {
    const std::string level = Track().text();
    test::Game game(test::Setup().Levels({level, level, level}).Content("Test/Other", level).Content("Test/Group", R"({
        "altLevelsRef": ["@Test/Other", "@Test/Level2", "@Test/Level3"],
        "_dummyToOpen": "@Vehicles/Chopper", "_giftDummy": "@Vehicles/Segway", "_incOpenGift": 1})"));
    const auto& levels = game.Get<GCLevelsCollection>();
    game.Get<GCGameConfigs>().altLevelsWherePossible->SetValue(true);
    EXPECT_NE(levels.GetGroupByLevelIndex(0), nullptr);

    game.level().Restart();
    game.AwaitNextLevel();
    EXPECT_EQ(game.level().name(), "Other");
    const auto& ladder = game.Get<VehicleDummyController>();
    EXPECT_EQ(levels.GetLevelIndexesForGiftDummy(ladder.giftDummy()), (LevelRange{1, 2}));
    EXPECT_EQ(ladder.dummyToOpenEndLevelIndex(), 2);
    EXPECT_FALSE(ladder.IsDummyOpened(ladder.dummyToOpen()));
    EXPECT_TRUE(ladder.IsDummyOpened(ladder.giftDummy()));
}

}  // namespace
}  // namespace rollcall
