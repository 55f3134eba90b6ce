/*
 * Spawns paths from JSON and checks, in world space, that evaluating a percentage and projecting a
 * point undo each other on open and closed curves.
 */
#include <gtest/gtest.h>

#include "engine/camera/Spline.h"
#include "support/engine/TestEngine.h"

namespace engine {
namespace {

TEST(Spline, PercentRunsEvenlyAlongUnevenPointsAndFollowsAMovedOne) {
    test::TestEngine game;
    auto& path = *game.Spawn(R"({"position": [0, 1, 5], "scale": 2,
                                 "Spline": {"points": [[0, 0, 0], [0, 0, 0.5], [0, 0, 10]]}})")
                      .GetComponent<Spline>();
    // The scale of 2 and the position put the points at z 5, 6 and 25, so a quarter of the length
    // of 20 is z 10, and z 20 projects to 15 / 20 = 0.75.
    EXPECT_NEAR(path.length(), 20, 1e-3f);
    EXPECT_LT(glm::distance(path.Evaluate(0.25).position, Vec3(0, 1, 10)), 1e-3f);
    EXPECT_LT(glm::distance(path.Evaluate(0.25).forward, Forward), 1e-3f);
    EXPECT_NEAR(path.Project({4, 1, 20}).percent, 0.75, 1e-3);

    const Vec3 aim{0, 9, 40};
    path.SetPointPosition(2, aim);
    // A percentage beyond 1 stops at the end of an open path.
    EXPECT_LT(glm::distance(path.Evaluate(1.5).position, aim), 1e-3f);
    EXPECT_GT(path.length(), glm::distance(aim, path.PointPosition(0)));
}

TEST(Spline, AClosedOneComesRoundAndProjectsBackOntoItself) {
    test::TestEngine game;
    auto& loop = *game.Spawn(R"({"rotation": [0, 30, 0],
                                 "Spline": {"closed": true, "points": [[0, 1, 0], [0, 0, 1], [0, -1, 0], [0, 0, -1]]}})")
                      .GetComponent<Spline>();
    EXPECT_NEAR(loop.length(), 2 * Math::Pi, 0.2f);
    EXPECT_LT(glm::distance(loop.Evaluate(0).position, loop.Evaluate(1).position), 1e-4f);
    for (double percent : {0.1, 0.5, 0.93})
        EXPECT_NEAR(loop.Project(loop.Evaluate(percent).position).percent, percent, 1e-3);
}

}  // namespace
}  // namespace engine
