/*
 * Checks how the container makes objects, fills their pointers and decides which binding answers a
 * request, then how a scene context runs its phases and how a pool recycles items. The small types
 * below name their needs in Inject and write a line to a shared diary in Construct or in a later
 * phase. The tests compare that diary with the expected order, or compare addresses to see whether
 * two requests met the same instance.
 */
#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/inject/Context.h"
#include "engine/inject/MemoryPool.h"
#include "engine/scene/Scenes.h"
#include "support/engine/TestEngine.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Reached through Service, so that objects which the container builds can write to the same list
// without being handed it.
std::vector<std::string>& Diary() {
    return Service<std::vector<std::string>>();
}

struct IHorn {
    virtual ~IHorn() = default;
};

struct Fuel : Injectable {
    void Construct() override { Diary().emplace_back("fuel"); }
};

// Car and Driver point at each other, so one has to be declared ahead, and Car::Inject is defined
// only once both types are complete.
struct Driver;

struct Car : Injectable, IHorn {
    Driver* driver = nullptr;
    Fuel* fuel = nullptr;
    void Inject(Injector& in) override;
    void Construct() override;
};

// Its entry records whether the car's own pointers were already filled when the driver was
// constructed.
struct Driver : Injectable, IHorn {
    Car* car = nullptr;
    void Inject(Injector& in) override { in(car); }
    void Construct() override { Diary().emplace_back(car->fuel ? "driver" : "driver without fuel"); }
};

void Car::Inject(Injector& in) {
    in(driver, fuel);
}

void Car::Construct() {
    Diary().emplace_back("car");
}

// Covers the kinds of request at once: a list of whatever fits, an optional pointer that stays
// null when nothing does, and two members chosen by id.
struct Garage : Injectable {
    std::vector<IHorn*> horns;
    Fuel* fuel = nullptr;
    Fuel* reserve = nullptr;
    std::string street;
    void Inject(Injector& in) override { in(horns).optional(fuel).id("Reserve", reserve).id("Street", street); }
};

struct Klaxon : Injectable, IHorn {
    void Construct() override { Diary().emplace_back("klaxon"); }
};

// Asks for the same object through its interface and through its class, to tell the two kinds of
// binding apart.
struct Mechanic : Injectable {
    std::vector<IHorn*> horns;
    Klaxon* klaxon = nullptr;
    void Inject(Injector& in) override { in(horns).optional(klaxon); }
};

// The character makes each instantiation a type of its own, so Worker<'a'> and Worker<'b'> can be
// bound and ordered separately while sharing one body.
template <char Name>
struct Worker : Injectable, IInitializable, ITickable, IFixedTickable, IDisposable {
    static void Note(const char* phase) { Diary().push_back(std::string(1, Name) + " " + phase); }
    void Initialize() override { Note("init"); }
    void Tick() override { Note("tick"); }
    void FixedTick() override { Note("step"); }
    void Dispose() override { Note("dispose"); }
};

struct Pump : Component {
    Fuel* fuel = nullptr;
    void Inject(Injector& in) override { in(fuel); }
    void Construct() override { Diary().push_back(name()); }
    void OnStart() override { Diary().push_back(name() + " start"); }
};

// The test has to assign install before the context runs, because calling an empty std::function
// throws.
struct TestInstaller : Installer {
    std::function<void(Container&)> install;
    void InstallBindings() override { install(container()); }
};

// The engine is a base class, so it is up before the container member asks for the current scene,
// and the tests can call Spawn and Step directly.
class ContainerTest : public testing::Test, protected test::TestEngine {
protected:
    ContainerTest() {
        Service<TypeRegistry>().Add<Pump, TestInstaller>();
        Content::Put("ProjectContext", R"({"ProjectContext": {}})");
    }

    Container container{Scenes::current(), nullptr};
};

TEST_F(ContainerTest, CyclesAreFilledBeforeAnythingIsConstructedAndDependenciesGoFirst) {
    // Only Car is a root. Its driver and fuel are made because it needs them, while Garage is
    // bound but never asked for.
    container.Bind<Car>().AtOnce();
    container.Bind<Driver>();
    container.Bind<Fuel>();
    container.Bind<Garage>();
    container.ResolveRoots();
    // Plain "driver" means that car->fuel was set before the first Construct ran. The car itself
    // comes last, after both of its dependencies.
    EXPECT_THAT(Diary(), ElementsAre("driver", "fuel", "car"));
    EXPECT_EQ(container.Resolve<Car>().driver->car, &container.Resolve<Car>());
}

TEST_F(ContainerTest, IdsConditionsListsAndParentsDecideWhoGetsWhat) {
    container.Bind<Fuel>().OnlyInto<Car>();
    container.Bind<Car>();
    container.Bind<Driver>();
    // The child finds the parent's bindings too, which is where the garage's horns come from.
    Container child(Scenes::current(), &container);
    child.BindTransient<Fuel>().WithId("Reserve");
    child.Bind<BoundValue<std::string>>("High Street").WithId("Street");
    child.BindTransient<Garage>();

    const Garage& garage = child.Resolve<Garage>();
    EXPECT_THAT(garage.horns, ElementsAre(&container.Resolve<Car>(), &container.Resolve<Driver>()));
    EXPECT_EQ(garage.fuel, nullptr);
    EXPECT_EQ(garage.street, "High Street");
    // Both Garage and the reserve Fuel are transient, so a second garage brings a second reserve.
    EXPECT_NE(garage.reserve, child.Resolve<Garage>().reserve);
    EXPECT_THAT([&] { child.Resolve<IHorn>(); }, ThrowsMessage<std::runtime_error>(HasSubstr("Several")));
    // A Pump needs Fuel without an id. The parent's Fuel is kept for Car and the child's answers
    // only to "Reserve", so nothing fits, and the message names both the type and the component.
    EXPECT_THAT([&] { child.InjectObject(Spawn(R"({"name": "Left", "Pump": {}})")); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("Fuel"), HasSubstr("Pump on Left"))));
}

TEST_F(ContainerTest, WhatIsBoundOnlyAsAnInterfaceIsMadeAllTheSameButFoundOnlyAsThatInterface) {
    container.Bind<Klaxon>().AtOnce().OnlyAs<IHorn>();
    container.Bind<Mechanic>();
    container.ResolveRoots();
    EXPECT_THAT(Diary(), ElementsAre("klaxon"));
    const Mechanic& mechanic = container.Resolve<Mechanic>();
    EXPECT_THAT(mechanic.horns, ElementsAre(&container.Resolve<IHorn>()));
    // The optional request for the class finds nothing, although the same object is in horns.
    EXPECT_EQ(mechanic.klaxon, nullptr);
    EXPECT_EQ(container.TryResolve<Klaxon>(), nullptr);
    EXPECT_THAT([&] { container.Resolve<Klaxon>(); }, ThrowsMessage<std::runtime_error>(HasSubstr("Klaxon")));
}

TEST_F(ContainerTest, ASceneWaitsForItsContextWhichThenRunsItsPhasesInOrder) {
    SceneObject& root = Spawn(R"({"SceneContext": {}, "TestInstaller": {}, "children": [
        {"name": "pump", "Pump": {}, "Bound": {}},
        {"name": "inner", "ObjectContext": {}, "Pump": {}}]})");
    // There is still time to set this after spawning, as the context does not install anything
    // until Run.
    root.GetComponent<TestInstaller>()->install = [](Container& scene) {
        scene.BindAtOnce<Worker<'a'>, Worker<'b'>, Fuel>();
        // Moves 'a' behind 'b', although 'a' is bound first; disposal then goes the other way
        // round, 'a' before 'b'.
        scene.SetExecutionOrder<Worker<'a'>>(1);
    };
    Step(2);
    EXPECT_THAT(Diary(), IsEmpty());

    auto& context = *root.GetComponent<SceneContext>();
    context.Run();
    // Two pumps exist, but the inner one sits under an ObjectContext and has no Bound component,
    // so the request is not ambiguous.
    EXPECT_EQ(context.container()->Resolve<Pump>().name(), "pump");
    Step();
    Scenes::Unload(root.scene());
    Step();
    EXPECT_THAT(Diary(), ElementsAre("fuel", "pump", "inner", "b init", "a init", "pump start", "inner start", "b step",
                                     "a step", "b tick", "a tick", "a dispose", "b dispose"));
}

TEST_F(ContainerTest, APoolReusesItsInjectedItems) {
    Content::Put("Pump", R"({"Pump": {}})");
    container.Bind<Fuel>();
    container.Bind<MemoryPool<Pump>>(&Content::Load<Pump>("Pump"), "Pumps");
    auto& pool = container.Resolve<MemoryPool<Pump>>();
    Pump* first = pool.Spawn();
    EXPECT_NE(first->fuel, nullptr);
    EXPECT_EQ(first->object().path(), "Pumps/Pump");
    pool.Despawn(first);
    // A second despawn of the same item must not store it twice, or the two spawns below would
    // both return it.
    pool.Despawn(first);
    EXPECT_FALSE(first->object().activeSelf());
    EXPECT_EQ(pool.Spawn(), first);
    EXPECT_NE(pool.Spawn(), first);
}

}  // namespace
}  // namespace engine
