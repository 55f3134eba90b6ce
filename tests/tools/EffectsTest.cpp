/*
 * Plays the listed effects one after another in a single engine and checks that each has particles
 * after its first frame and reports its end once. The stop signal is counted from before the first
 * step, so an early end is not missed.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "support/engine/TestEngine.h"
#include "tools/ToolsTypes.h"
#include "tools/pools/ParticleSystemMemoryPoolItem.h"

namespace rollcall {
namespace {

// One that never ended would never return to its pool.
TEST(Effects, EveryShippedOneShowsSomethingAndEnds) {
    test::TestEngine game;
    RegisterToolsTypes(engine::Service<engine::TypeRegistry>());
    for (const std::string name : {"WallBreakVFX", "TouchTrapVFX", "ChangeVFX", "TankMuzzleVFX", "MissileExplosionVFX",
                                   "GemVFX", "ConfettiVFX"}) {
        SCOPED_TRACE(name);
        auto* effect = engine::Instantiate(engine::Content::Load<ParticleSystemMemoryPoolItem>("VFX/" + name));
        int stops = 0;
        effect->onStopped.On([&] { ++stops; });
        game.Step();
        EXPECT_FALSE(effect->particleSystem()->particles().empty());
        game.RunFor(3);
        // By now 3.02 s have passed. Zero means the effect still runs, two that it reported its
        // end twice.
        ASSERT_EQ(stops, 1);
    }
}

}  // namespace
}  // namespace rollcall
