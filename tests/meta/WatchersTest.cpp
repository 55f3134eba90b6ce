/*
 * Plays short tracks and checks the points that each obstacle watcher reports, as a pair of points
 * scored and points possible. PointsOf finds a watcher through the list injected for the present
 * scene, so a stage must be running when it is called. Most tests lay out items, play until past
 * one of them and compare the pair. The last test follows the points on to the saved difficulty
 * bias, which changes when the level is won.
 */
#include <gmock/gmock.h>

#include "engine/inject/Container.h"
#include "framework/QJSgnl.h"
#include "framework/currency/SoftCurrency3D.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/barriers/Barrier.h"
#include "gameplay/characters/Character.h"
#include "gameplay/player/PlayerCaptureController.h"
#include "meta/tuning/ObstacleWatchers.h"
#include "support/game/Run.h"

namespace rollcall {
namespace {

using test::Track;
using testing::FieldsAre;

// Every watcher of the present scene, as the tuner knows them.
struct Watchers : engine::Injectable {
    std::vector<IWatcherGameComplexityTuner*> all;
    void Inject(engine::Injector& in) override { in(all); }

    // Binds the collector on the first call in a scene and reuses it afterwards. The list belongs
    // to that scene's container, so do not hold on to it when the scene changes.
    static const std::vector<IWatcherGameComplexityTuner*>& Present() {
        engine::Container& scene = *playtest::Stage::Current().value().container;
        if (!scene.TryResolve<Watchers>()) scene.Bind<Watchers>();
        return scene.Resolve<Watchers>().all;
    }
};

template <class Watcher>
IWatcherGameComplexityTuner::Points PointsOf() {
    for (IWatcherGameComplexityTuner* watcher : Watchers::Present()) {
        // The list knows only the interface, and the watchers cannot be resolved by their own
        // types, so the cast picks the right one. If none matches, the test is marked as failed
        // and goes on with empty points.
        if (dynamic_cast<Watcher*>(watcher)) return watcher->GetPoints();
    }
    ADD_FAILURE() << "There is no such watcher.";
    return {};
}

// The kind is the JSON key that receives the cost, so it must name the part of the item that holds
// _sacrificeAmount.
std::string Priced(const std::string& name, const std::string& item, const std::string& kind, int cost, float x,
                   float z) {
    return fmt::format(
        R"({{"name": "{}", "template": "@Items/{}", "position": [{}, 0, {}], "{}": {{"_sacrificeAmount": {}}}}})", name,
        item, x, z, kind, cost);
}

// A group of two barriers: "Hit" in the player's way, and "Other" beside it.
test::Setup Pair(const std::string& item, const std::string& kind, int cost, int otherCost, float otherZ = 0) {
    // The children are named after the item, for example WallHit and WallOther, and tests look
    // them up by these names. The second stands 6 to the side, and otherZ shifts it along the
    // track.
    return test::Setup().Content(
        "Items/Pair", fmt::format(R"({{"children": [{}, {}]}})", Priced(item + "Hit", item, kind, cost, 0, 0),
                                  Priced(item + "Other", item, kind, otherCost, 6, otherZ)));
}

TEST(Watchers, TheTunerFindsAllFiveInTheirOrderAndNobodyFindsOneByItsOwnType) {
    const test::Game game;
    std::vector<std::string> kinds;
    for (const IWatcherGameComplexityTuner* watcher : Watchers::Present()) {
        // Applied to a reference, typeid gives the actual class of the watcher; applied to the
        // pointer, it would give only the interface.
        const auto& kind = *watcher;
        kinds.push_back(engine::TypeName(typeid(kind)));
    }
    EXPECT_THAT(kinds,
                testing::ElementsAre(testing::HasSubstr("CharacterWatcherGCT"), testing::HasSubstr("GemWatcherGCT"),
                                     testing::HasSubstr("TwoWallsWatcherGCT"), testing::HasSubstr("GlassWatcherGCT"),
                                     testing::HasSubstr("TrapWatcherGCT")));
    engine::Container& scene = *playtest::Stage::Current().value().container;
    EXPECT_EQ(scene.TryResolve<CharacterWatcherGCT>(), nullptr);
    EXPECT_EQ(scene.TryResolve<WatcherGCT>(), nullptr);
    EXPECT_EQ(scene.TryResolve<TrapWatcherGCT>(), nullptr);
}

TEST(Watchers, CharactersCountUnlessTheyStartedAboardOrAreGone) {
    // The unicycle seats one of the first three; the other two find no room.
    test::Run run(Track(1).Characters(3).Item("Gem").Space(20).Characters(3));
    // Two points for each of the six characters on the track; the one aboard from the start adds
    // nothing.
    EXPECT_THAT(PointsOf<CharacterWatcherGCT>(), FieldsAre(0, 12));
    run.PlayUntilPast("Gem");
    EXPECT_THAT(PointsOf<CharacterWatcherGCT>(), FieldsAre(6, 12));

    auto ahead = run.level().GetComponentsInChildren<Character>();
    // Keeps only the second group, which lies more than 10 ahead beyond the gap.
    std::erase_if(ahead, [&](const Character* one) { return one->transform().position().z < run.position().z + 10; });
    ASSERT_EQ(ahead.size(), 3u);
    ahead[0]->Destroy();
    ahead[1]->object().SetActive(false);
    // A destroyed and a deactivated character each take 2 off the possible points, 12 to 8, while
    // points already scored stay.
    EXPECT_THAT(PointsOf<CharacterWatcherGCT>(), FieldsAre(6, 8));
}

TEST(Watchers, OnlyTheLevelsOwnGemsCountAndEachOnce) {
    test::Run run(Track().Item("Gem").Space(30).Item("Gem"));
    SoftCurrency3D* first = run.Find<SoftCurrency3D>();
    // A gem taken from the pool during play is not part of the level, so the possible count stays
    // at 2.
    SoftCurrency3D* spilled = run.Get<SoftCurrency3D::Pool>().Spawn();
    run.PlayUntilPast("Gem");
    EXPECT_THAT(PointsOf<GemWatcherGCT>(), FieldsAre(1, 2));

    // Sends the pick signal once more for the gem already collected and once for the pooled one;
    // neither may change the score.
    for (SoftCurrency3D* gem : {first, spilled})
        run.Get<SignalHub>().Get<QJSgnl::SoftCurrencySignals::Pick>().Dispatch(gem, &run.player());
    EXPECT_THAT(PointsOf<GemWatcherGCT>(), FieldsAre(1, 2));
}

TEST(Watchers, BreakingTheDearestOrOnlyPaneOfARowIsWrong) {
    struct Case {
        int cost, otherCost;
        float otherZ, scored;
    };
    // Breaking the cheaper pane keeps all 6 points; the dearer one, or one of two equal panes,
    // costs 3. A pane shifted by 0.08 still belongs to the row, but at 0.2 it does not, which
    // makes the broken pane the only one of its row.
    for (const auto [cost, otherCost, otherZ, scored] :
         {Case{1, 2, 0, 6}, Case{2, 1, 0, 3}, Case{2, 2, 0, 3}, Case{1, 2, 0.08f, 6}, Case{1, 2, 0.2f, 3}}) {
        SCOPED_TRACE(fmt::format("{} beside {} at {}", cost, otherCost, otherZ));
        test::Run run(Track().Characters(3).Item("Pair"), Pair("GlassPane", "Destructible", cost, otherCost, otherZ));
        run.PlayUntilPast("Pair");
        // One rider at the start plus three picked up make 4, less the cost of the pane. This
        // proves that the pane was really hit.
        ASSERT_EQ(run.captured(), 4 - cost);
        EXPECT_THAT(PointsOf<GlassWatcherGCT>(), FieldsAre(scored, 6));
    }
}

TEST(Watchers, HittingTheDearestOrOnlyWallOfAGroupIsWrong) {
    struct Case {
        const char* group;
        int cost, otherCost;
        bool otherStands;
        float scored, possible;
    };
    // The cheaper wall scores 3 of 3 and the dearer one 0 of 3. With the other wall hidden, even
    // the cheap one is the only choice and scores 0. The group named "Others" is not counted at
    // all.
    for (const auto [group, cost, otherCost, otherStands, scored, possible] :
         {Case{"TwoWalls 1", 1, 2, true, 3, 3}, Case{"TwoWalls 1", 2, 1, true, 0, 3},
          Case{"TwoWalls 1", 1, 2, false, 0, 3}, Case{"Others", 2, 1, true, 0, 0}}) {
        SCOPED_TRACE(fmt::format("{}: {} beside {}", group, cost, otherCost));
        test::Run run(Track().Characters(3).Item("Pair", fmt::format(R"("name": "{}")", group)),
                      Pair("Wall", "Wall", cost, otherCost));
        // Must happen before the run reaches the group, so that only one wall stands at the moment
        // of the hit.
        run.level().transform().Find(fmt::format("Items/{}/WallOther", group))->object().SetActive(otherStands);
        run.PlayUntilPast(group);
        ASSERT_EQ(run.captured(), 4 - cost);
        EXPECT_THAT(PointsOf<TwoWallsWatcherGCT>(), FieldsAre(scored, possible));
    }
}

TEST(Watchers, AGroupWithNoWallStandingLeavesTheTotal) {
    test::Run run(Track().Item("TwoWalls"));
    Barrier* wall = run.Find<Barrier>();
    wall->transform().parent()->object().SetActive(false);
    // The touch is sent by hand for a wall whose group is switched off; it must neither score nor
    // bring the group back into the total.
    run.Get<SignalHub>().Get<GCSgnl::VehicleDummySignals::TouchBarrier>().Dispatch(wall);
    EXPECT_THAT(PointsOf<TwoWallsWatcherGCT>(), FieldsAre(0, 0));
}

TEST(Watchers, ATrapCostsPointsUnlessItIsMarkedHarmless) {
    // The first saw carries the harmless mark. Hitting it still costs a character but no points;
    // the second, named "Last" so that the run can stop behind it, takes 3 of the 6.
    test::Run run(Track().Characters(3).Item("Saw", R"("CanBeTouchedGCT": {})").Item("Saw", R"("name": "Last")"));
    run.PlayUntilPast("Saw");
    ASSERT_EQ(run.captured(), 3);
    EXPECT_THAT(PointsOf<TrapWatcherGCT>(), FieldsAre(6, 6));
    run.PlayUntilPast("Last");
    EXPECT_THAT(PointsOf<TrapWatcherGCT>(), FieldsAre(3, 6));
}

TEST(Watchers, ALevelWithoutItemsIsReportedAndScoresNoObstacles) {
    // Renaming "Items" to "Things" makes the lookup by name fail. Three errors are expected, and
    // the trap points stay at zero.
    test::Game game(test::Setup().Levels({R"({"template": "@Track/Level", "LevelMaxVehicleMode": {"_mode": "@Rungs/1"},
        "overrides": {"Finish": {"position": [0, 0, 50]}, "Items": {"name": "Things"}}})"}));
    EXPECT_THAT(game.log.TakeErrors(),
                testing::AllOf(testing::SizeIs(3), testing::Each(testing::StartsWith("Couldn't find 'Items' in "))));
    EXPECT_THAT(PointsOf<TrapWatcherGCT>(), FieldsAre(0, 0));
}

TEST(Watchers, PoorPlayLowersTheSavedBiasAndGoodPlayRaisesIt) {
    // Both runs start from 0.8 with the same three characters, so the item alone decides the
    // direction: the gem lifts the bias to 0.9 and the saw lowers it to 0.733.
    for (const auto& [item, bias] : {std::pair{"Gem", 0.9}, {"Saw", 0.733}}) {
        test::Run run(Track().Characters(3).Item(item), test::Setup().Saved("GameComplexityTunerBias", 0.8));
        run.PlayUntilPast(item);
        // The saved bias is read only after the win, which ends the level.
        run.level().Win();
        // The tolerance is tight enough to tell 0.733 from an unrounded 0.7333.
        EXPECT_NEAR(run.saved("GameComplexityTunerBias").number(), bias, 1e-6) << item;
    }
}

}  // namespace
}  // namespace rollcall
