/*
 * Checks how JSON files become objects and assets, using a small component, Door, whose fields
 * cover the kinds of value a file can hold. The fixture registers the types and puts a kit of
 * templates into Content; the tests then spawn, load or clone from it. They follow templates
 * through overrides and repeats, references through cloning, a table of mistakes to their
 * messages, and an AssetRef through loading and release.
 */
#include <gmock/gmock.h>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Content.h"
#include "engine/assets/Fields.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Error.h"
#include "engine/scene/Event.h"
#include "support/engine/TestEngine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Side { Left = 1, Right = 2 };
// Must be kept in step with the enum: Left states its value, and Right takes the next one, 2.
constexpr std::string_view EnumNames(Side) {
    return "Left=1 Right";
}

struct Paint : Asset {
    Color color;
    void Describe(Fields& f) override { f("color", color); }
};

// Only cost is required. The other fields stand for an enum, a path to an object, a list of paths,
// an asset, a reference that loads later and an event.
struct Door : Component {
    int cost = 0;
    Side side = Side::Left;
    Transform* hinge = nullptr;
    std::vector<Door*> linked;
    Paint* paint = nullptr;
    AssetRef beyond;
    Event onOpen;

    void Describe(Fields& f) override {
        f.required("cost", cost)("side", side)("hinge", hinge)("linked", linked)("paint", paint);
        f("beyond", beyond)("onOpen", onOpen);
    }
    // Rejects a value that is well formed but makes no sense. A cost of 0 passes; the loader puts
    // the file and the object in front of the message.
    void Verify() override {
        if (cost < 0) throw ContentError("a door pays nothing");
    }
};

class ContentTest : public testing::Test, protected test::TestEngine {
protected:
    ContentTest() {
        // The types have to be known before any file that names them is loaded.
        Service<TypeRegistry>().Add<Door, Paint>();
        Content::Put("Kit/Red", R"({"type": "Paint", "color": "#ff0000"})");
        Content::Put("Kit/Door", R"({
            "Door": {"cost": 1, "hinge": "Hinge", "paint": "@Kit/Red", "onOpen": [{"target": "Hinge", "call": "Deactivate"}]},
            "children": [{"name": "Hinge"}]})");
    }
};

TEST_F(ContentTest, NestedTemplatesAreOverriddenRepeatedAndRepointed) {
    SceneObject& hall = Spawn(R"({"Door": {"cost": 0, "linked": ["Row/*"], "hinge": "/Row/Door[1]/Hinge"}, "children": [
        {"name": "Row", "children": [
            {"template": "@Kit/Door", "position": [1, 0, 0], "Door": {"side": "Right", "paint": {"color": "#00ff00"}},
             "overrides": {"Hinge": {"position": [0, 5, 0]}},
             "repeat": [{"count": 2, "step": [2, 0, 0]}, {"count": 3, "step": [0, 0, 10]}]}]}]})");
    const Door& outer = *hall.GetComponent<Door>();
    // The two repeats multiply: 2 along x times 3 along z make 6 doors.
    ASSERT_EQ(outer.linked.size(), 6u);
    // Path indices count from 0, so Door[1] is the second door of the row.
    EXPECT_EQ(outer.hinge, outer.linked[1]->hinge);

    const Door& last = *outer.linked.back();
    EXPECT_TRUE(last.transform().IsChildOf(hall.transform()));
    // The template's own place plus the steps of the last copy: x is 1 + 1 * 2, z is 2 * 10, and
    // the override lifts the hinge by 5.
    EXPECT_EQ(last.hinge->position(), Vec3(3, 5, 20));
    EXPECT_EQ(last.cost, 1);
    EXPECT_EQ(last.side, Side::Right);
    EXPECT_EQ(last.paint->color, (Color{0, 1, 0, 1}));
    // The copies of a repeat share one Paint, and the template in the kit keeps its Red in spite
    // of the override.
    EXPECT_EQ(last.paint, outer.linked[0]->paint);
    EXPECT_EQ(Content::Load<Door>("Kit/Door").paint->name(), "Red");

    // The event was written for the template's Hinge, and each copy has to call its own: the last
    // door's hinge goes off while that of the second stays on.
    last.onOpen.Invoke();
    EXPECT_FALSE(last.hinge->object().activeSelf());
    EXPECT_TRUE(outer.hinge->object().activeSelf());
}

TEST_F(ContentTest, ACloneOfALiveObjectKeepsOutsideReferencesAndDropsListeners) {
    SceneObject& hall = Spawn(R"({"children": [{"name": "Post"}, {"Door": {"cost": 2, "hinge": "../Post"}}]})");
    Door& door = *hall.GetComponentInChildren<Door>();
    // Listeners added at run time belong to the original alone, so this one fails the test if the
    // clone calls it.
    door.onOpen.AddListener([] { ADD_FAILURE(); });
    const Door& copy = *Instantiate(door);
    // Post lies outside the cloned object, so the clone points to the same Post and not to a copy.
    EXPECT_EQ(copy.hinge, door.hinge);
    copy.onOpen.Invoke();
}

TEST_F(ContentTest, EveryMistakeIsOneErrorWithItsFileAndPlace) {
    // Closes a circle for the case in which Bad uses Loop as its template: Loop has a child made
    // from Bad again.
    Content::Put("Loop", R"({"children": [{"template": "@Bad"}]})");
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"name\": }", "line 2"},
        {"[]", "expected an object"},
        {R"({"Dor": {}})", "Dor: unknown component"},
        {R"({"positon": [0, 0, 0]})", "positon: unknown key"},
        {R"({"layer": "Attic"})", "layer: there is no layer \"Attic\""},
        {R"({"children": [{}, {"Door": {"cost": 1, "kost": 2}}]})", "children[1].Door.kost: unknown field"},
        {R"({"Door": {"cost": 1.5}})", "Door.cost: expected a whole number, found 1.5"},
        {R"({"Door": {"cost": 99999999999}})", "Door.cost: expected a number in range"},
        {R"({"Door": {}})", "Door: \"cost\" is missing"},
        {R"({"Door": {"cost": -1}})", "Door of Bad: a door pays nothing"},
        {R"({"Door": {"cost": 1, "side": "Up"}})", "Door.side: expected one of"},
        {R"({"Door": {"cost": 1, "hinge": "Gone"}})", "Door.hinge: \"Gone\" leads nowhere"},
        {R"({"Door": {"cost": 1, "hinge": "*"}, "children": [{}, {}]})", "Door.hinge: \"*\" names 2 objects"},
        {R"({"Door": {"cost": 1, "paint": "@Kit/Door"}})", "Door.paint: \"@Kit/Door\" holds no Paint"},
        {R"({"Door": {"cost": 1, "paint": {"color": "red"}}})", "Door.paint.color: expected a colour"},
        {R"({"Door": {"cost": 1, "beyond": "@Gone"}})", "Door.beyond: there is no file"},
        {R"({"Door": {"cost": 1, "onOpen": [{"target": ".", "call": "Fly"}]}})", "onOpen[0]: Bad has no action"},
        {R"({"template": "@Kit/Door", "overrides": {"Knob": {}}})", "overrides.Knob: \"Knob\" leads nowhere"},
        {R"({"children": [{"repeat": {"count": 2000000000}}]})", "children[0].repeat: the count is out of range"},
        {R"({"children": [{"scale": [1, 1, -120]}]})", "children[0].scale: a scale cannot be negative"},
        {R"({"scale": -1})", "scale: a scale cannot be negative"},
        {R"({"template": "@Loop"})", "Loop.json: children[0].template: Bad.json contains itself"},
        {R"({"type": "Door"})", "\"Door\" is no type of asset"},
    };
    for (auto [text, message] : cases) {
        // Each case replaces the same file, so the load below must read the new text and not the
        // result of the case before.
        Content::Put("Bad", text);
        // The message has to begin with the file being loaded and hold the place within it,
        // counted from 0: the second child's misspelt field is children[1].Door.kost.
        EXPECT_THAT([] { Content::Load<Object>("Bad"); },
                    testing::ThrowsMessage<ContentError>(AllOf(testing::StartsWith("Bad.json: "), HasSubstr(message))));
    }
}

TEST_F(ContentTest, AReferenceLoadsInALaterFrameAndItsInstancesOutliveIt) {
    Content::Put("Room", R"({"Door": {"cost": 3, "paint": {"color": "#0000ff"}}})");
    const AssetRef room("Room");
    Door* door = nullptr;
    room.InstantiateAsync(nullptr, [&](SceneObject& made) { door = made.GetComponent<Door>(); });
    // A Paint cannot be instantiated: the failure is logged and the callback is never called.
    AssetRef("Kit/Red").InstantiateAsync(nullptr, [](SceneObject&) { ADD_FAILURE(); });
    // Nothing may happen inside the call itself; the work is done in the Step that follows.
    EXPECT_FALSE(door || room.isLoaded());
    Step();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Kit/Red holds no SceneObject"));
    ASSERT_TRUE(door && room.isLoaded());
    room.ReleaseAsset();
    EXPECT_FALSE(room.isLoaded());
    // The door made from Room still needs its paint, so releasing the file must not take it away.
    EXPECT_EQ(door->paint->color.b, 1);

    // The folder also holds Red, which is left out because it is no Door.
    EXPECT_THAT(Content::LoadFolder<Door>("Kit"), testing::SizeIs(1));
    AssetRef("Kit/Door").ReleaseAsset();
    // The folder load brought this file in, not the reference, so releasing a reference that
    // loaded nothing leaves it loaded.
    EXPECT_TRUE(AssetRef("Kit/Door").isLoaded());
}

}  // namespace
}  // namespace engine
