/*
 * Follows scenes and their objects through whole steps of the engine and compares the hooks that
 * ran with the order expected. Each Probe writes its object's name and the hook into a Diary
 * shared as a service, and TakeDiary empties it, so every check sees just what happened since the
 * last one. Changes to objects are made between steps, and a Step then carries out what was left
 * waiting, such as starts, destruction and scene loads.
 */
#include <gmock/gmock.h>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Content.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"
#include "support/engine/TestEngine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Diary {
    std::vector<std::string> lines;
};

std::vector<std::string> TakeDiary() {
    // The exchange leaves an empty list behind, so a test can also call this just to drop notes it
    // does not care about.
    return std::exchange(Service<Diary>().lines, {});
}

class Probe : public Component {
public:
    // Lets a test act in the middle of destruction; it may stay empty.
    std::function<void()> onDestroy;

private:
    void Note(const char* hook) { Service<Diary>().lines.push_back(name() + " " + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) onDestroy();
    }
};

// A new fixture, and with it a new engine, is made for each test. The engine is a base class, so
// it exists before the constructor below uses its services.
class SceneTest : public testing::Test, protected test::TestEngine {
protected:
    SceneTest() {
        Service<TypeRegistry>().Add<Probe>();
        Content::Put("Scenes/Next", R"({"Probe": {}})");
    }
};

TEST_F(SceneTest, HooksRunInOrderAndFollowActivation) {
    SceneObject& a = Spawn(R"({"name": "a", "Probe": {}, "children": [{"name": "b", "active": false, "Probe": {}}]})");
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("a create", "a enable", "a start", "a step", "a frame", "a late"));

    a.SetActive(false);
    // Being active itself is not enough while its parent is not: b notes nothing until a is active
    // again.
    a.transform().Find("b")->object().SetActive(true);
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("a disable"));

    a.SetActive(true);
    // SetActive has already run its hooks at once, so a is enabled and then disabled before the
    // step. Only b, never active before, is created and gets a start.
    a.GetComponent<Probe>()->setEnabled(false);
    Step();
    EXPECT_THAT(TakeDiary(),
                ElementsAre("a enable", "b create", "b enable", "a disable", "b start", "b step", "b frame", "b late"));
}

TEST_F(SceneTest, AHeldSceneWakesButDoesNotStart) {
    Scenes::current().setHeld(true);
    Spawn(R"({"name": "a", "Probe": {}})");
    // Several steps pass to show that the start is put off, not lost: it comes once the scene is
    // let go.
    Step(3);
    EXPECT_THAT(TakeDiary(), ElementsAre("a create", "a enable"));
    Scenes::current().setHeld(false);
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("a start", "a step", "a frame", "a late"));
}

TEST_F(SceneTest, DestructionWaitsForItsDelayAndLeavesAShell) {
    SceneObject& root = Spawn(R"({"children": [{"name": "a", "position": [1, 2, 3], "children": [{"Probe": {}}]}]})");
    SceneObject& a = root.transform().Find("a")->object();
    Probe* probe = a.GetComponentInChildren<Probe>();
    // The Ref turns false once its object is destroyed, while the plain pointer still reaches the
    // shell that is read below.
    const Ref<Probe> handle = probe;
    SceneObject* other = SceneObject::Create("other");
    // An object destroyed from within a hook must go in the same step, not a step later.
    probe->onDestroy = [&] { Destroy(other); };

    Destroy(&a, 0.5f);
    RunFor(0.48f);
    EXPECT_TRUE(handle);
    Step();
    EXPECT_FALSE(handle || IsAlive(probe) || IsAlive(other));
    EXPECT_THAT(root.transform().children(), IsEmpty());
    EXPECT_EQ(probe->transform().position(), Vec3(1, 2, 3));

    // Drops the notes of the destruction itself, so that what follows shows a destroyed object
    // running no hooks, even when destroyed again.
    TakeDiary();
    a.SetActive(false);
    a.SetActive(true);
    Destroy(&a);
    Step();
    EXPECT_THAT(TakeDiary(), IsEmpty());
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlaceOrTheLocalOne) {
    Transform& parent = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2})").transform();
    Transform& stays = Spawn(R"({"position": [0, 0, 4]})").transform();
    Transform& moves = Spawn(R"({"position": [0, 0, 4]})").transform();
    stays.SetParent(&parent);
    // Keeping its local place, it ends up elsewhere in the world: 4 ahead is doubled to 8, turned
    // towards +x and added to the parent's 1, giving (9, 0, 0).
    moves.SetParent(&parent, Keep::Local);
    EXPECT_LT(glm::distance(stays.position(), Vec3(0, 0, 4)), 1e-5f);
    EXPECT_LT(glm::distance(stays.forward(), Forward), 1e-5f);
    EXPECT_EQ(stays.worldScale(), Vec3(1));
    EXPECT_LT(glm::distance(moves.position(), Vec3(9, 0, 0)), 1e-5f);

    const auto stamp = moves.stamp();
    // A parent scaled to nothing puts every local place at one point, so no local position can
    // reach (5, 5, 5), and zero is taken instead. The stamp of a child must change with its
    // parent.
    parent.setLocalScale({});
    EXPECT_NE(moves.stamp(), stamp);
    moves.setPosition({5, 5, 5});
    EXPECT_EQ(moves.localPosition(), Vec3());
    EXPECT_THROW(parent.SetParent(&moves), std::logic_error);
}

TEST_F(SceneTest, LookUpsSkipInactiveObjectsUnlessAsked) {
    SceneObject& root = Spawn(R"({"children": [{"name": "a", "active": false, "Probe": {}, "children": [{"name": "b"}]},
                                               {"name": "c", "Probe": {}}]})");
    EXPECT_EQ(root.GetComponentInChildren<Probe>()->name(), "c");
    EXPECT_EQ(root.GetComponentInChildren<Probe>(Inactive::Include)->name(), "a");
    // The two searches differ when not told otherwise: the one through children skips inactive
    // objects, the one through parents includes them.
    EXPECT_EQ(root.transform().Find("a/b")->GetComponentInParent<Probe>(Inactive::Skip), nullptr);
    EXPECT_EQ(root.transform().Find("a/b")->GetComponentInParent<Probe>()->name(), "a");
}

TEST_F(SceneTest, ASingleLoadEndsTheOldSceneInPhasesButNotWhatIsKept) {
    const Ref<SceneObject> a = &Spawn(R"({"name": "a", "Probe": {}})");
    Spawn(R"({"name": "b", "Probe": {}})");
    SceneObject* kept = SceneObject::Create("kept");
    KeepAcrossScenes(*kept);
    const Ref<SceneObject> adopted = SceneObject::Create("adopted");
    adopted->transform().SetParent(&kept->transform());
    Step();
    TakeDiary();

    // Both requests belong to the scene about to end, so their callbacks must never run. The extra
    // steps further down give a late one time to show itself.
    AssetRef("Scenes/Next").LoadAsync<SceneObject>([](SceneObject&) { ADD_FAILURE() << "Its scene is gone."; });
    AssetRef("Scenes/Next").InstantiateAsync(&a->transform(), [](SceneObject&) { ADD_FAILURE(); });
    Scenes::Load("Next");
    Step();
    // Every object is disabled before the first is destroyed, so a destroy hook finds none of the
    // old scene still enabled.
    EXPECT_THAT(TakeDiary(), ElementsAre("a disable", "b disable", "a destroy", "b destroy", "Next create",
                                         "Next enable", "Next start", "Next step", "Next frame", "Next late"));
    Step(2);
    EXPECT_FALSE(a);
    EXPECT_TRUE(adopted);
    EXPECT_EQ(Scenes::active().name(), "Next");
}

TEST_F(SceneTest, AnAdditiveLoadWaitsUntilItMayActivate) {
    const auto load = Scenes::Load("Next", LoadMode::Additive);
    load->allowActivation = false;
    Step(3);
    // Progress stops at 0.9 while the scene waits for leave to activate, and until then it cannot
    // be found by name.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_EQ(Scenes::Find("Next"), nullptr);
    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->isDone);
    // A scene added becomes the current one but not the active one; that role passes to it when
    // the old scene is unloaded.
    EXPECT_EQ(Scenes::current().name(), "Next");
    EXPECT_EQ(Scenes::active().name(), "Test");
    Scenes::Unload(Scenes::active());
    Step();
    EXPECT_EQ(Scenes::active().name(), "Next");
}

TEST_F(SceneTest, StartUpHooksWorkInTheAppsScopeAndAMissingSceneEndsTheApp) {
    Ref<SceneObject> made;
    Scenes::Boot({[&] { made = SceneObject::Create("service"); }}, "Next");
    EXPECT_EQ(&made->scene(), &Scenes::app());
    Scenes::Load("Nowhere");
    Step(3);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Scenes/Nowhere.json")));
    EXPECT_EQ(Application::exitCode(), 1);
}

}  // namespace
}  // namespace engine
