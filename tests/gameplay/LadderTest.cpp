#include <limits>
#include <set>

#include <gmock/gmock.h>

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

// A crowd turned away by a full vehicle is told so once, clear of the count of those who got the last seats.
TEST(Ladder, FullIsSaidOnceForACrowdAndStandsAboveTheCount) {
    test::Run run(Track(2).Characters(7));
    int fullSpawned = 0, mostFullShown = 0, sharedFrames = 0;
    std::set<const TextPopUpView*> seen;
    float closest = std::numeric_limits<float>::infinity();
    run.RunUntil(
        [&] {
            std::vector<const TextPopUpView*> full, plus;
            for (const TextPopUpView* popUp : engine::Scenes::current().FindComponents<TextPopUpView>()) {
                const std::string& text = popUp->text()->text();
                if (text == "FULL" && seen.insert(popUp).second) ++fullSpawned;
                if (text == "FULL") full.push_back(popUp);
                if (text.starts_with('+')) plus.push_back(popUp);
            }
            mostFullShown = std::max(mostFullShown, static_cast<int>(full.size()));
            for (const TextPopUpView* word : full) {
                for (const TextPopUpView* count : plus) {
                    ++sharedFrames;
                    const float scale = word->transform().worldScale().y;
                    closest =
                        std::min(closest, (word->transform().position().y - count->transform().position().y) / scale);
                }
            }
            return run.level().finished();
        },
        30);
    EXPECT_EQ(fullSpawned, 1);
    EXPECT_EQ(mostFullShown, 1);
    ASSERT_GT(sharedFrames, 0);
    EXPECT_GE(closest, 100);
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
