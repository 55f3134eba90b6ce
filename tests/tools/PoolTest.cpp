/*
 * Follows objects through pooling, delayed destruction and creation by a factory. The effect and
 * debris tests spawn from templates and run the engine's clock to points just before and after an
 * expected change, while the other two drive a pool of plain numbers and a factory directly. Timed
 * checks depend on the engine time used up earlier in the same test, so their order matters.
 */
#include <set>

#include "engine/assets/Content.h"
#include "engine/scene/Scenes.h"
#include "tools/ToolsFixture.h"
#include "tools/pools/ParticleSystemMemoryPoolItem.h"
#include "tools/pools/SceneObjectWithComponentFactory.h"
#include "tools/pools/SimplePool.h"

namespace rollcall {
namespace {

using Effect = ParticleSystemMemoryPoolItem;
using Pools = ToolsFixture;

TEST_F(Pools, StoppedEffectsComeHomeAndAreUsedAgain) {
    engine::Content::Put("Puff", R"({"ParticleSystemMemoryPoolItem": {},
        "ParticleSystem": {"mesh": "@Meshes/Cube", "burst": 3, "lifetime": 0.2}})");
    engine::Container container(engine::Scenes::current(), nullptr);
    // The pool is bound with its template and the name of the group under which idle effects are
    // kept.
    container.Bind<Effect::Pool>("Puff", &engine::Content::Load<Effect>("Puff"), "Home");
    auto& pool = container.Resolve<Effect::Pool>();
    auto& carrier = Spawn<engine::Transform>("{}");

    std::set<Effect*> used;
    for (int round = 0; round < 3; ++round) {
        Effect* carried = pool.Spawn({1, 2, 3});
        // The effect is moved under a foreign parent, so that its return to the group has to be
        // the pool's doing.
        carried->transform().SetParent(&carrier);
        used.insert({carried, pool.Spawn({}), pool.Spawn({})});
        world.RunFor(0.1f);
        EXPECT_TRUE(carried->object().activeSelf());
        EXPECT_EQ(carried->transform().position(), engine::Vec3(1, 2, 3));

        // 0.3 s have now passed since the spawn, beyond the particles' lifetime of 0.2 s, so the
        // effect must be inactive and back under its group.
        world.RunFor(0.2f);
        EXPECT_FALSE(carried->object().activeSelf());
        EXPECT_EQ(carried->transform().parent(), &container.Group("Home"));
    }
    // Nine spawns over three rounds touched only three distinct effects, so later rounds were
    // served from the returned ones.
    EXPECT_EQ(used.size(), 3u);
}

TEST_F(Pools, DebrisGoesAfterItsDelayAndShrinksFirstIfAsked) {
    const auto& plain = world.Spawn(R"({"AutoDestroy": {"destroyDelayMinMax": [1, 1], "scaleDown": false}})");
    // Shrinking is the default, as this template leaves scaleDown out. Equal ends of the range fix
    // the delay at exactly 1 s.
    const auto& shrinking = world.Spawn(R"({"AutoDestroy": {"destroyDelayMinMax": [1, 1]}})");
    world.RunFor(0.96f);
    EXPECT_TRUE(plain.alive());
    EXPECT_EQ(shrinking.transform().localScale().x, 1);

    // At 1.32 s the plain object is gone while the other is still shrinking, and at 1.38 s that
    // one is gone too. The shrinking is added after the delay and not taken out of it.
    world.RunFor(0.36f);
    EXPECT_FALSE(plain.alive());
    EXPECT_TRUE(shrinking.alive());
    EXPECT_LT(shrinking.transform().localScale().x, 0.5);
    world.RunFor(0.06f);
    EXPECT_FALSE(shrinking.alive());
}

TEST_F(Pools, AnItemReturnedTwiceIsKeptOnce) {
    int made = 0;
    SimplePool<int> pool([&] { return ++made; });
    // The second 7 is refused with an error, which leaves 7 and 8 in the pool.
    for (const int item : {7, 8, 7}) pool.Despawn(item);
    EXPECT_THAT(world.log.TakeErrors(), testing::ElementsAre("Already in pool!"));
    // Items come out in the order they went in, and the third call finds the pool empty and makes
    // 1. A braced list is evaluated left to right, so the three calls cannot swap.
    EXPECT_THAT((std::array{pool.Spawn(), pool.Spawn(), pool.Spawn()}), testing::ElementsAre(7, 8, 1));
}

TEST_F(Pools, TheFactoryInjectsAComponentBeforeItWakes) {
    struct Needy : engine::Component {
        void Inject(engine::Injector& in) override { in(container); }
        // Records whether the container had already arrived when the component woke. Checking the
        // pointer after Create would not reveal a late injection.
        void OnCreate() override { wokeInjected = container != nullptr; }
        engine::Container* container = nullptr;
        bool wokeInjected = false;
    };
    // The container belongs to the app scene, and the object made through it must land there too.
    engine::Container container(engine::Scenes::app(), nullptr);
    container.Bind<SceneObjectWithComponentFactory<Needy>>();
    const Needy* made = container.Resolve<SceneObjectWithComponentFactory<Needy>>().Create("Helper");
    EXPECT_TRUE(made->wokeInjected);
    EXPECT_EQ(made->name(), "Helper");
    EXPECT_EQ(&made->scene(), &engine::Scenes::app());
}

}  // namespace
}  // namespace rollcall
