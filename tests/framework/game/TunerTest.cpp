/*
 * Checks how a level's outcome moves the saved complexity bias, and how that bias becomes a rank
 * that switches objects on. Tuned writes the ranks into the settings and the starting bias into
 * the save, so a game starts with the bias under test. Results are read from the save file, from
 * the level's children or from the app's exit code.
 */
#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "framework/game/SmallGame.h"
#include "framework/tuner/GameComplexityTuner.h"

namespace rollcall {
namespace {

using test::SmallGame;
using testing::ElementsAre;
using testing::HasSubstr;

// A rank covers biases up to and including its maxBias. With the last one at 1 the whole range is
// covered; a lower value leaves the top without a rank.
test::SmallSetup Tuned(float bias, float highestRankedBias = 1) {
    return {
        .settings = fmt::format(R"({{"gameComplexityTuner": {{"enable": true, "rankToBias": [
            {{"rank": "Newbie", "maxBias": 0.3}}, {{"rank": "Trainee", "maxBias": 0.6}},
            {{"rank": "Expert", "maxBias": {}}}]}}}})",
                                highestRankedBias),
        .save = fmt::format(R"({{"GameComplexityTunerBias": {}}})", bias),
    };
}

struct Watcher : IWatcherGameComplexityTuner {
    Watcher(float scored, float possible) : points{scored, possible} {}
    Points GetPoints() override { return points; }
    Points points;
};

TEST(Tuner, TheBiasFollowsTheOutcome) {
    struct Case {
        float bias;
        void (Level::*outcome)();
        float scored, possible;
        double after;
    };
    // A win averages the bias with the share of points: (1 + 6/10) / 2 = 0.8. (0.5 + 1/3) / 2 is
    // kept to three places as 0.417, and (0.1 - 3) / 2 is raised to 0. No possible points leave
    // the bias alone. A fail takes three quarters and ignores the points: 0.8 becomes 0.6, and 7
    // is first cut to 1, giving 0.75. Skip and restart change nothing.
    for (const auto& [bias, outcome, scored, possible, after] : {
             Case{1, &Level::Win, 6, 10, 0.8},
             Case{0.5f, &Level::Win, 1, 3, 0.417},
             Case{0.1f, &Level::Win, -9, 3, 0},
             Case{0.4f, &Level::Win, 0, 0, 0.4},
             Case{0.8f, &Level::Fail, 9, 9, 0.6},
             Case{7, &Level::Fail, 9, 9, 0.75},
             Case{0.4f, &Level::Skip, 9, 9, 0.4},
             Case{0.4f, &Level::Restart, 0, 9, 0.4},
         }) {
        SCOPED_TRACE(fmt::format("{} to {}", bias, after));
        SmallGame game(Tuned(bias));
        // One watcher holds the points scored and the other those possible, so the share comes out
        // right only if the controller adds up its watchers.
        Watcher first(scored, 0), second(0, possible);
        game.Get<GameComplexityTunerCalculateController>().RegisterWatcher(&first);
        game.Get<GameComplexityTunerCalculateController>().RegisterWatcher(&second);
        (game.level().*outcome)();
        // Read with no step in between: the outcome itself must write the save. The tight
        // tolerance also pins the rounding.
        EXPECT_NEAR(game.saved("GameComplexityTunerBias").number(), after, 1e-6);
    }
}

TEST(Tuner, RankedObjectsFollowTheRank) {
    std::string children;
    // Each child is named after its comparison, so the list of active names shows which
    // comparisons held against Trainee.
    for (const char* operation : {"Less", "LessEqual", "Equal", "Great", "GreatEqual"}) {
        children += fmt::format(R"({{"name": "{0}", "SceneObjectActivatorByUserRankGCT":
                                    {{"_activateWhenUserRank": "{0}", "_rank": "Trainee"}}}},)",
                                operation);
    }
    // Starts inactive, to show that an activator works on an object that is switched off. It also
    // closes the list, as the entries above end in commas.
    children += R"({"name": "Asleep", "active": false, "SceneObjectActivatorByUserRankGCT": {"_rank": "Expert"}})";

    // 0.3 is still Newbie and 0.31 already Trainee. Values outside 0 to 1 count as the nearest
    // end, so -3 is Newbie and 42 is Expert.
    for (const auto& [bias, expected] : std::vector<std::pair<float, std::string>>{
             {-3, "Less LessEqual "},
             {0.3f, "Less LessEqual "},
             {0.31f, "LessEqual Equal GreatEqual "},
             {42, "Great GreatEqual Asleep "},
         }) {
        test::SmallSetup setup = Tuned(bias);
        setup.content["Small/One"] =
            R"({"Level": {}, "QJLevelFacade": {}, "LevelInstaller": {}, "children": [)" + children + "]}";
        SmallGame game(setup);
        std::string active;
        for (const engine::Transform* child : game.level().transform().children()) {
            if (child->object().activeSelf()) active += child->name() + " ";
        }
        EXPECT_EQ(active, expected) << bias;
    }
}

TEST(Tuner, RanksThatDoNotReachTheBiasAreAnError) {
    // The bias of 1 lies above the last maxBias, 0.9, so the app exits during start-up. The
    // constructor still returns, but no level may be asked for.
    SmallGame game(Tuned(1, 0.9f));
    EXPECT_EQ(engine::Application::exitCode(), 1);
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("Smth wrong with rankToBias. Bias: 1")));
}

}  // namespace
}  // namespace rollcall
