/*
 * Runs particle systems built from JSON for a set time and checks their particles, their bounds
 * and how often they report that they stopped. Content sets the burst, rate, duration and
 * lifetime, and the code may then change, play, stop or clear the system between frames. The
 * expected counts follow from those numbers, so lifetimes are chosen to keep particles alive, or
 * to let them run out, within the time simulated.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/animation/RigRenderer.h"
#include "engine/core/Error.h"
#include "engine/particles/ParticleSystem.h"
#include "support/engine/TestEngine.h"

namespace engine {
namespace {

class ParticleSystemTest : public testing::Test {
protected:
    // Counts stops for whichever system it makes; a test that needs more from the callback sets
    // its own in place of this one.
    ParticleSystem& Add(const std::string& json) {
        auto& system = *game.Spawn(json).GetComponent<ParticleSystem>();
        system.setOnStopped([this] { ++stops; });
        return system;
    }

    test::TestEngine game;
    int stops = 0;
};

TEST_F(ParticleSystemTest, WhatIsSetRightAfterStartingAppliesToTheBurst) {
    auto& system = Add(R"({"ParticleSystem": {"burst": 20, "size": [1, 2], "colors": ["#00ff00"]}})");
    system.transform().setPosition({0, 0, 50});
    // Scales the content's range so that its upper end becomes 10: [1, 2] turns into [5, 10],
    // which is what 7.5 within 2.5 checks.
    system.setStartSize(10);
    system.setStartColor({1, 0, 0, 1});
    game.Step();
    ASSERT_EQ(system.particles().size(), 20u);
    for (const Particle& particle : system.particles()) {
        EXPECT_EQ(particle.position, Vec3(0, 0, 50));
        EXPECT_NEAR(particle.size, 7.5f, 2.5f);
        EXPECT_EQ(particle.color, (Color{1, 0, 0, 1}));
    }
}

TEST_F(ParticleSystemTest, AnEffectStopsOnceItsLastChildHasAndCanBeUsedAgain) {
    auto& system = Add(R"({"ParticleSystem": {"burst": 1, "lifetime": 0.2},
                           "children": [{"ParticleSystem": {"burst": 1, "lifetime": 1}}]})");
    system.setOnStopped([&] {
        ++stops;
        system.object().SetActive(false);
    });
    for (int use = 0; use < 2; ++use) {
        // Changes nothing in the first round, when the object is already active; in the second it
        // restarts the effect that the callback switched off.
        system.object().SetActive(true);
        game.RunFor(0.9f);
        // At 0.9 seconds the parent's own particle is long gone, but the child's lives for a full
        // second and holds the stop back.
        EXPECT_EQ(stops, use);
        game.RunFor(1);
        EXPECT_EQ(stops, use + 1);
    }
}

TEST_F(ParticleSystemTest, TheRateHoldsAtAnyFrameRate) {
    for (float frame : {0.004f, 0.07f}) {
        // 41 a second for half a second is 20.5, so 20 whole particles, and a lifetime of 9 keeps
        // them all countable. Frames of 0.07 do not divide the duration evenly, so the last one
        // must emit for only part of its length.
        auto& system = Add(R"({"ParticleSystem": {"rate": 41, "duration": 0.5, "lifetime": 9}})");
        game.RunFor(1, frame);
        EXPECT_EQ(system.particles().size(), 20u);
    }
}

TEST_F(ParticleSystemTest, ALoopRunsUntilItIsStopped) {
    auto& system = Add(R"({"ParticleSystem": {"rate": 50, "loop": true, "lifetime": 0.5}})");
    game.RunFor(5);
    // The steady number is rate times lifetime, 50 * 0.5 = 25.
    EXPECT_NEAR(system.particles().size(), 25, 1);
    system.Stop();
    game.RunFor(0.3f);
    // Stop ends the emission only. Particles born just before it live for up to 0.5 seconds more,
    // so 0.3 is too soon for the callback.
    EXPECT_EQ(stops, 0);
    game.RunFor(1);
    EXPECT_EQ(stops, 1);

    system.Play();
    game.RunFor(0.1f);
    EXPECT_FALSE(system.particles().empty());
    // Switching the object off drops the particles at once and does not count as a stop.
    system.object().SetActive(false);
    game.Step();
    EXPECT_TRUE(system.particles().empty());
    EXPECT_EQ(stops, 1);
}

// Bursts played again or looped before the last have run out, and a rate on top, fill a system to its bound and no
// further; what found no room is not owed, so the system empties once it stops.
TEST_F(ParticleSystemTest, ASystemHoldsNoMoreThanItsBoundHoweverItIsPlayed) {
    constexpr size_t Most = ParticleSystem::MostParticles;
    struct Case {
        const char* json;
        int plays;  // one a frame
    };
    for (const auto& [json, plays] :
         {Case{R"({"burst": 1000, "lifetime": 3})", 5},
          Case{R"({"burst": 600, "rate": 300, "duration": 3, "loop": true, "lifetime": 3})", 1},
          Case{R"({"burst": 1000, "duration": 0.05, "loop": true, "lifetime": 3})", 1}}) {
        SCOPED_TRACE(json);
        // fmt turns the doubled braces into single ones and puts the case's JSON in place of the
        // empty pair.
        auto& system = Add(fmt::format(R"({{"ParticleSystem": {}}})", json));
        size_t most = 0;
        for (int frame = 0; frame < 120; ++frame) {
            if (frame < plays) system.Play();
            game.Step();
            most = std::max(most, system.particles().size());
        }
        // Equality also shows that the bound is reached, not just respected.
        EXPECT_EQ(most, Most);
        system.Stop();
        game.RunFor(3.1f);
        EXPECT_TRUE(system.particles().empty());
    }
}

TEST_F(ParticleSystemTest, ContentAsksForNoMoreThanTheBoundAndTheFieldThatWouldIsNamed) {
    struct Case {
        const char* json;
        const char* named;  // empty for a system that may be
    };
    // Burst and rate are judged separately: 1000 at once and 500 * 2 = 1000 alive are both allowed
    // together. The longest lifetime counts, so 400 * 3 = 1200 is refused. 16777217 is the first
    // whole number that a float cannot hold, so the message shows whether the value was kept
    // exact.
    for (const auto& [json, named] :
         {Case{R"({"burst": 1000, "rate": 500, "lifetime": 2})", ""}, Case{R"({"burst": 1001})", R"("burst" is 1001)"},
          Case{R"({"burst": 16777217})", R"("burst" is 16777217)"},
          Case{R"({"burst": 2000000000})", R"("burst" is 2000000000)"},
          Case{R"({"rate": 1e9})", R"("rate" is 1000000000)"},
          Case{R"({"rate": 400, "lifetime": [1, 3]})", R"("rate" is 400)"},
          Case{R"({"rate": 1, "lifetime": 1e30})", R"("rate" is 1:)"}}) {
        SCOPED_TRACE(json);
        // Stays empty when the content is accepted, which is what the case with no name expects.
        std::string refusal;
        try {
            Add(fmt::format(R"({{"ParticleSystem": {}}})", json));
        } catch (const ContentError& error) {
            refusal = error.what();
        }
        if (*named) {
            EXPECT_THAT(refusal, testing::HasSubstr(named));
        } else {
            EXPECT_EQ(refusal, "");
        }
    }
}

TEST_F(ParticleSystemTest, OnlyLocalParticlesRideAlongAndAllFallDownwards) {
    for (bool local : {false, true}) {
        auto& system = Add(fmt::format(
            R"({{"rotation": [90, 0, 0], "ParticleSystem": {{"burst": 1, "lifetime": 9, "gravity": 10, "local": {}}}}})",
            local));
        game.Step();
        // The particle is already out by now, so only a local one is carried to x = 100. Both end
        // 5 lower, as 10 * 1 * 1 / 2 = 5 for one second of falling, and the rotated object does
        // not tilt the fall.
        system.transform().setPosition({100, 0, 0});
        game.Step(50);
        EXPECT_LT(glm::distance(system.bounds().center, Vec3(local ? 100 : 0, -5, 0)), 0.01f);
    }
}

TEST_F(ParticleSystemTest, ABodyEmitsFromItsSkinForAsLongAsItExists) {
    auto& man = game.Spawn(R"({"template": "@Characters/Stickman", "position": [20, 0, 0]})");
    // Size 0 leaves the bounds to the positions alone, so they can be compared with the figure's
    // own extent.
    auto& system = Add(R"({"ParticleSystem": {"burst": 200, "shape": "Body", "size": 0}})");
    system.setShapeBody(man.GetComponent<RigRenderer>());
    game.Step();
    EXPECT_LT(glm::distance(system.bounds().center, Vec3(20, 0.75f, 0)), 0.15f);
    EXPECT_NEAR(system.bounds().size().y, 1.5f, 0.2f);

    Destroy(&man);
    game.Step();
    // Removes the particles that were born on the body, which would otherwise keep the bounds
    // around x = 20 and hide what the new burst does without it.
    system.Clear();
    system.Play();
    game.Step();
    EXPECT_EQ(system.bounds().center, Vec3());
}

}  // namespace
}  // namespace engine
