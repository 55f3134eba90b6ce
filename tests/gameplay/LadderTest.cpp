/*
 * Checks how the ladder of vehicles is climbed and descended, who gets a seat, and what the saved
 * vehicle record keeps. The ladder tests mostly play whole levels and listen to the player's
 * signals for vehicle changes, captures and people turned away. The seating tests stop a run at a
 * chosen moment and call the game's controllers directly, then compare seats, parents and
 * positions. The group test reloads a level to see changed content take effect, and the record
 * test needs only a bare engine with a data directory.
 */
#include <algorithm>
#include <filesystem>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/animation/Rig.h"
#include "engine/assets/Content.h"
#include "engine/canvas/Image.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/JsonStore.h"
#include "framework/currency/SoftCurrencyController.h"
#include "framework/levels/BonusLevelsModel.h"
#include "framework/levels/LevelManager.h"
#include "framework/popups/PopUpView.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/characters/Character.h"
#include "gameplay/ladder/VehicleDummyController.h"
#include "gameplay/ladder/VehiclesSaveData.h"
#include "gameplay/levels/GCLevelsCollection.h"
#include "gameplay/losses/PlayerKillController.h"
#include "gameplay/player/PlayerCaptureController.h"
#include "gameplay/player/PlayerVehicleController.h"
#include "gameplay/player/PlayerVehicleSpotController.h"
#include "gameplay/settings/GCGameConfigs.h"
#include "gameplay/vehicles/TankCaterpillar.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "gameplay/vehicles/VehicleDummySpot.h"
#include "meta/unlocks/VehicleProgress.h"
#include "support/engine/TestEngine.h"
#include "support/game/Run.h"
#include "tools/pools/ParticleSystemMemoryPoolItem.h"

namespace rollcall {
namespace {

using engine::Json;
using test::Track;
using testing::ElementsAre;
using testing::HasSubstr;
using Player = GCSgnl::PlayerSignals;

// With the driver 25 are aboard. The walls bring that down to 21, 17, 13, 9, 5 and 2, and each
// step fits the next lower vehicle, so there are six changes up and six down.
TEST(Ladder, ThePlayerClimbsAllSevenRungsAndFallsBackDownThem) {
    Track track = Track().Characters(24);
    for (const int cost : {4, 4, 4, 4, 4, 3}) track.Wall(cost);
    test::Run run(track);
    // The signals report changes only, so the starting vehicle is put in by hand.
    std::vector<std::string> driven{run.vehicle()};
    // Seating is checked at every change, when people have just been moved between vehicles, and
    // not only at the finish.
    const auto note = [&](VehicleDummy* vehicle) {
        driven.push_back(vehicle->id());
        run.ExpectSoundSeating();
    };
    // Both directions feed the same list, which keeps climbs and falls in the order in which they
    // happened.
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
        // 7 people meet 4 free seats, so 3 are turned away. They are counted as such under either
        // setting; only the gems differ, 3 against 0.
        EXPECT_EQ(*turnedAway, 3);
        EXPECT_EQ(run.Get<SoftCurrencyController>().collectedDuringLevel(), toGems ? 3 : 0);
    }
}

// Every pop-up that came up over the vehicle: what it said, and how long after the latest capture.
struct PopUpWatch {
    struct Shown {
        std::string text;
        float afterCapture;
    };
    std::vector<Shown> shown;
    // Has to be set by whoever listens to the capture signal; Look only subtracts it from the
    // current time.
    float lastCapture = 0;

    // Records a pop-up when it was not there at the previous look, so it has to be called on every
    // step. One that stays up for many frames is recorded once.
    void Look() {
        std::set<const TextPopUpView*> now;
        for (const TextPopUpView* popUp : engine::Scenes::current().FindComponents<TextPopUpView>()) {
            now.insert(popUp);
            if (!_before.contains(popUp)) shown.push_back({popUp->text()->text(), engine::Time::time() - lastCapture});
        }
        // The set is replaced, not added to. A view that goes away and is later shown again
        // therefore counts as a new pop-up.
        _before = std::move(now);
    }
    // Sorted, so that the order of appearance does not matter. "+" sorts before letters, so
    // expected lists must put "+4" before "FULL".
    std::vector<std::string> texts() const {
        std::vector<std::string> texts;
        for (const Shown& popUp : shown) texts.push_back(popUp.text);
        std::ranges::sort(texts);
        return texts;
    }

private:
    // These pointers are only compared and never followed, so it does no harm if a view has been
    // destroyed since.
    std::set<const TextPopUpView*> _before;
};

// Captures less than 0.2 s apart add up in one "+n", which comes up 0.2 s after the last of them; each one whom a full
// vehicle turns away gets a "FULL" of his own, unless he becomes a gem.
TEST(Ladder, PopUpsCountEachBurstOfCapturesAndSayFullForEachOneTurnedAway) {
    // A row of people along the track, `apart` units from each other: a tenth of a second is about a unit.
    const auto row = [](int count, float apart) {
        // Doubled braces come out as single ones; the two plain pairs take the count and the
        // distance.
        return fmt::format(R"("repeat": {{"count": {}, "step": [0, 0, {}]}})", count, apart);
    };
    struct Case {
        Track track;
        bool toGems;
        std::vector<std::string> said;
    };
    // People 1 or 1.5 units apart are captured about 0.1 or 0.15 s apart, within one burst. At 6
    // units it is about 0.6 s, so each gets a "+1". On a highest rung of 2, four of the 7 fit and
    // three do not.
    for (const auto& [track, toGems, said] :
         {Case{Track().Item("Man", row(3, 1)), false, {"+3"}}, Case{Track().Item("Man", row(6, 1.5f)), false, {"+6"}},
          Case{Track().Item("Man", row(2, 6)), false, {"+1", "+1"}},
          Case{Track(2).Item("Man", row(7, 1)), false, {"+4", "FULL", "FULL", "FULL"}},
          Case{Track(2).Item("Man", row(7, 1)), true, {"+4"}}}) {
        SCOPED_TRACE(track.text() + (toGems ? " to gems" : ""));
        // The case is const, so the closing stretch of track is added to a copy.
        test::Run run(
            Track(track).Space(20),
            test::Setup().Saved("ConfigProperties",
                                Json::Object({{"_configs", Json::Object({{"ExcessCharacterToGem", toGems}})}})));
        PopUpWatch watch;
        run.Get<SignalHub>().Get<Player::CaptureCharacter>().On([&] { watch.lastCapture = engine::Time::time(); });
        run.RunUntil(
            [&] {
                // Looking inside the condition makes it happen on each step until the level is
                // finished.
                watch.Look();
                return run.level().finished();
            },
            40);
        EXPECT_EQ(watch.texts(), said);
        for (const auto& [text, afterCapture] : watch.shown) {
            if (!text.starts_with('+')) continue;
            // The count must not come early, and it may be late by less than 0.02 s, which allows
            // for the length of a step.
            EXPECT_THAT(afterCapture, testing::AllOf(testing::Ge(0.2f), testing::Lt(0.22f))) << text;
        }
    }
}

TEST(Ladder, TheSavedChoiceIsDrivenAndALevelWithoutAHighestRungHasThemAll) {
    Json level = Json::Parse(Track().Characters(9).text());
    // Without this key the level names no highest rung; the game has to report that and then offer
    // all 7.
    level.Remove("LevelMaxVehicleMode");
    test::Game game(test::Setup()
                        .Levels({level.Dump()})
                        .Saved("VehiclesSaveData", Json::Parse(R"({"_selectedVehicles": ["Monowheel"]})")));
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("Max Vehicle Mode didn't set in level")));
    const auto& ladder = game.Get<VehicleDummyController>();
    EXPECT_EQ(ladder.availableVehiclesCount(), 7);
    // The saved vehicle takes the first rung in place of the Unicycle.
    EXPECT_EQ(game.Find<VehicleDummy>()->id(), "Monowheel");
    // Index 2 is the third rung, which needs 6 aboard, one more than the 5 that the motorcycle
    // seats.
    EXPECT_EQ(ladder.dummies()[2]->required(), 6);
}

// A rung with only its alternatives adds nothing: the run climbs over it and never past the level's highest rung, the
// bar in the corner counts the seats of the vehicles that it can reach, and a bonus level whose highest rung it is
// starts on the highest vehicle below it.
TEST(Ladder, ARungWithoutAMainVehicleAddsNothing) {
    struct Case {
        // `without` is the rung that loses its main vehicle, and `highest` is the level's top
        // rung; both count from 1.
        int without, highest;
        bool bonus;
        std::vector<std::string> driven;  // from the start to the finish
        size_t marks;                     // on the bar; none on a bonus level
    };
    // All cases have 11 aboard at most. Without rung 2 the run goes from the Unicycle straight to
    // the Car, and 11 is more than its 9 seats, so the Bus follows. The marks equal the seats of
    // the highest vehicle left: 25 for the seventh rung, 21 when that one is empty, 9 when the
    // fourth is both empty and the top.
    for (const auto& [without, highest, bonus, driven, marks] :
         {Case{2, 7, false, {"Unicycle", "Car", "Bus"}, 25}, Case{4, 4, false, {"Unicycle", "Motorcycle", "Car"}, 9},
          Case{7, 7, false, {"Unicycle", "Motorcycle", "Car", "Bus"}, 21}, Case{4, 4, true, {"Car"}, 0},
          Case{1, 2, true, {"Motorcycle"}, 0}}) {
        SCOPED_TRACE(
            fmt::format("rung {} without, {} the highest{}", without, highest, bonus ? ", a bonus level" : ""));
        test::Run run(
            Track(highest).Characters(10),
            test::Setup().Content(fmt::format("Rungs/{}", without), R"({"main": {"dummy": null, "icon": null}})"));
        // The run has already loaded the level as a normal one, so it is named as the bonus level,
        // requested as the next and loaded again. The tap then starts the new run.
        if (bonus) {
            const engine::AssetRef level("Test/Level1");
            run.Get<BonusLevelsModel>().levelRefToPlay = level;
            LevelManager::instance().RequestLevelToLoadNext(level);
            run.level().Restart();
            run.AwaitNextLevel();
            run.Tap();
        }
        // Read after a possible reload, because the bonus level chooses its own starting vehicle.
        std::vector<std::string> seen{run.vehicle()};
        run.Get<SignalHub>().Get<Player::NextVehicle>().On(
            [&](VehicleDummy* vehicle) { seen.push_back(vehicle->id()); });
        run.PlayUntilFinish();
        EXPECT_EQ(seen, driven);
        const auto* bar = run.Find<VehicleProgress>();
        // A bonus level has no bar, so a null result counts as 0 marks.
        EXPECT_EQ(bar ? bar->transform()
                            .Find("Bar/Window/Strip/Marks")
                            ->object()
                            .GetComponentsInChildren<engine::Image>()
                            .size()
                      : 0,
                  marks);
    }
}

TEST(Seating, ADeathFreesOnlyTheSeatThatItsCharacterHolds) {
    test::Run run(Track().Characters(4).Space(40));
    // 5 aboard fill the motorcycle; the extra second lets the last one finish his jump.
    run.RunUntil([&] { return run.captured() == 5; });
    run.RunFor(1);
    // A reference to the live list, so an index means whoever stands there at the time of the
    // call.
    auto& aboard = run.Get<PlayerCaptureController>().characters;
    auto& kills = run.Get<PlayerKillController>();
    auto& vehicles = run.Get<PlayerVehicleController>();
    const auto& spots = run.player().vehicleDummy()->spots();

    kills.KillCapturedCharacter(aboard[1], 0);
    vehicles.TryReassemble();
    // The four who are left have moved up into the first four seats, so the fifth is switched off.
    EXPECT_FALSE(spots[4]->isActive());
    // He has sat in the third seat, which is another's now.
    Character* third = spots[2]->character();
    kills.KillCapturedCharacter(spots[1]->character(), 0);
    // A death must clear a seat only if the dead character is the one sitting there now, or this
    // one would lose his to a stale link.
    EXPECT_EQ(spots[2]->character(), third);

    // Seating someone who already has a seat must not upset the others.
    vehicles.SetCharacter(third, false);
    run.ExpectSoundSeating();
}

TEST(Seating, OneWhoDiesInMidJumpNeverTakesHisSeat) {
    test::Run run(Track().Characters(1).Space(30));
    // The capture is counted before the jump ends, so the run stops here with the newcomer still
    // in the air.
    run.RunUntil([&] { return run.captured() == 2; });
    const Character* jumper = run.Get<PlayerCaptureController>().characters.back();
    run.Get<PlayerKillController>().KillLastCharacterAndCastToCamera();
    run.RunFor(1);
    // Having no parent a second later shows that the jump did not go on to fasten him to the
    // vehicle.
    EXPECT_EQ(jumper->transform().parent(), nullptr);
    run.ExpectSoundSeating();
}

// A track seat lies below the track, away from the tank's own origin. The jumper lands on it, and the bubbles of his
// arrival burst there and ride with the tank.
TEST(Seating, AJumperLandsOnASeatThatLiesDeepInTheVehicleAndBubblesThere) {
    test::Run run(Track().Space(60));
    auto& vehicles = run.Get<PlayerVehicleController>();
    // Creates the tank directly, without collecting the people whom the ladder would ask for.
    vehicles.Create(engine::Content::Load<VehicleDummy>("Vehicles/Tank"), true);
    run.Step();
    VehicleDummy& tank = *run.player().vehicleDummy();
    VehicleDummySpot& track = *tank.spots().front();
    // Makes sure that the seat suits the test: its local position and its position in the tank's
    // space must differ by more than 1. Code that mixed up the two would then miss the seat by far
    // more than the 0.05 allowed below.
    ASSERT_GT(glm::distance(track.transform().localPosition(),
                            tank.transform().InverseTransformPoint(track.transform().position())),
              1);

    Character& jumper = *run.Get<Character::Factory>().Create();
    jumper.transform().setPosition(run.position() + engine::Vec3(3, 0, 0));
    vehicles.vehicleSpotController->SetToSpot(&track, &jumper, false);
    // Finds an active effect that hangs under the tank, or null while there is none. Effects
    // elsewhere in the scene are passed over.
    const auto bubbles = [&]() -> const ParticleSystemMemoryPoolItem* {
        for (const auto* effect : engine::Scenes::current().FindComponents<ParticleSystemMemoryPoolItem>()) {
            if (effect->object().activeInHierarchy() && effect->transform().IsChildOf(tank.transform())) return effect;
        }
        return nullptr;
    };
    run.RunUntil([&] { return bubbles() != nullptr; }, 1);
    // Stops the test here if nothing burst within the second, since the lines below follow the
    // pointer.
    ASSERT_NE(bubbles(), nullptr);
    EXPECT_LT(glm::distance(jumper.transform().position(), track.transform().position()), 0.05f);
    // The bubbles belong one Up above the seat, measured in the world and not along the seat's own
    // axes.
    EXPECT_LT(glm::distance(bubbles()->transform().position(), track.transform().position() + engine::Up), 0.05f);
}

// Those who come over from the bus's seats take the tracks once they have settled there, each one whole, none on
// top of another.
TEST(Seating, ThoseWhoMoveIntoATanksTracksCrawlWholeAndApart) {
    // 16 people and the driver are 17, which fills the tank.
    test::Run run(Track(5).Characters(16).Space(60));
    // Asserted, because everything after it looks for tracks that only the tank has.
    ASSERT_TRUE(run.RunUntil([&] { return run.vehicle() == "Tank"; }, 30));
    run.RunFor(1);
    const auto tracks = run.player().vehicleDummy()->GetComponentsInChildren<TankCaterpillar>();
    ASSERT_EQ(tracks.size(), 2u);
    for (const TankCaterpillar* track : tracks) {
        std::vector<engine::Vec3> hips;
        for (const VehicleDummySpot* spot : track->spots()) {
            // Each seat on a track has to be taken before its character's rig can be read.
            ASSERT_NE(spot->character(), nullptr);
            const engine::Rig& body = *spot->character()->rig();
            hips.push_back(body.BonePosition(engine::HumanBone::Hips));
            // Lying along the track, bent round its end at most.
            for (const engine::HumanBone bone : engine::AllHumanBones)
                EXPECT_LT(glm::distance(body.BonePosition(bone), hips.back()), 1.5f) << static_cast<int>(bone);
        }
        for (size_t i = 0; i < hips.size(); ++i) {
            // Compares each pair within one track once; hips closer than 0.5 would mean two people
            // lying in the same place.
            for (size_t j = i + 1; j < hips.size(); ++j) EXPECT_GT(glm::distance(hips[i], hips[j]), 0.5f);
        }
    }
}

TEST(Groups, AChangeOfListsCountsForEveryAnswerFromTheNextLoadOn) {
    const std::string level = Track().text();
    test::Game game(test::Setup().Levels({level, level, level}).Content("Test/Other", level).Content("Test/Group", R"({
        "altLevelsRef": ["@Test/Other", "@Test/Level2", "@Test/Level3"],
        "_dummyToOpen": "@Vehicles/Chopper", "_giftDummy": "@Vehicles/Segway", "_incOpenGift": 1})"));
    const auto& levels = game.Get<GCLevelsCollection>();
    // Switched on while the first level is already loaded. The group can be found at once, but the
    // level played changes only with the restart below.
    game.Get<GCGameConfigs>().altLevelsWherePossible->SetValue(true);
    EXPECT_NE(levels.GetGroupByLevelIndex(0), nullptr);

    game.level().Restart();
    game.AwaitNextLevel();
    // The first level of the list gives way to the first alternative of the group.
    EXPECT_EQ(game.level().name(), "Other");
    const auto& ladder = game.Get<VehicleDummyController>();
    // The gift belongs to levels 1 to 2, and the vehicle to open ends at level 2. On this first
    // level the gift already counts as opened and the other does not.
    EXPECT_EQ(levels.GetLevelIndexesForGiftDummy(ladder.giftDummy()), (LevelRange{1, 2}));
    EXPECT_EQ(ladder.dummyToOpenEndLevelIndex(), 2);
    EXPECT_FALSE(ladder.IsDummyOpened(ladder.dummyToOpen()));
    EXPECT_TRUE(ladder.IsDummyOpened(ladder.giftDummy()));
}

// A fresh record answers no to everything and writes nothing until there is something to keep; a list is written once
// it has been made, a vehicle bought twice is kept twice, and a selection replaces the one before it.
TEST(VehicleRecord, KeepsOnlyWhatWasDoneAndSavesEveryRealChange) {
    const test::TestEngine world;
    const std::filesystem::path file = world.dataDir.path() / "save.json";
    // Reads the file afresh on each call, so the comparisons see what was really written and not
    // what is in memory.
    const auto onDisk = [&] { return engine::JsonStore::Read(file)["VehiclesSaveData"]; };
    VehiclesSaveData vehicles;
    int saves = 0;
    vehicles.onChange.On([&] { ++saves; });
    // A reference into the save data, so changes made through it reach the handler above.
    VehiclesRecord& record = vehicles.value();

    EXPECT_FALSE(record.IsSelected("Car") || record.IsBought("Car") || record.IsGiftDummyOpened("Car") ||
                 record.IsNewVehicle("Car") || record.IsHasAnyNewVehicle());
    EXPECT_EQ(record.GetGiftRVEarnedProgress("Car"), 0);
    record.ClearNewVehicles();
    record.RemoveNewVehicle("Car");
    // Clearing or removing from a list that was never made is no change, so neither call may save.
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    // Appends to the file name itself, which gives save.json.journal beside the save.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(file) += ".journal"));

    record.SetNewVehicle("Car");
    record.SetNewVehicle("Car");
    // The second call adds nothing new and is not saved.
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(record.IsHasAnyNewVehicle());
    record.ClearNewVehicles();
    EXPECT_FALSE(record.IsHasAnyNewVehicle());
    EXPECT_EQ(saves, 2);
    // The emptied list stays in the file as [], since it has been made once.
    EXPECT_EQ(onDisk(), Json::Parse(R"({"_newVehicles": []})"));

    record.SetBought("Buggy");
    record.SetBought("Buggy");
    record.SetSelected("", "Car");
    record.SetSelected("Car", "Buggy");
    record.SetSelected("Car", "Buggy");
    // The 2 saves so far, 2 purchases and 3 selections make 7: unlike a vehicle marked as new
    // twice, a repeated purchase or selection is saved again.
    EXPECT_EQ(saves, 7);
    EXPECT_EQ(onDisk(), Json::Parse(R"({"_selectedVehicles": ["Buggy"], "_boughtVehicles": ["Buggy", "Buggy"],
                                        "_newVehicles": []})"));

    // A second object starts from the stored data, which shows that the record survives being
    // loaded again.
    VehiclesSaveData reread;
    EXPECT_TRUE(reread.value().IsBought("Buggy") && reread.value().IsSelected("Buggy"));
    EXPECT_FALSE(reread.value().IsSelected("Car"));
}

}  // namespace
}  // namespace rollcall
