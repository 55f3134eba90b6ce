/*
 * Drives simulated fingers over canvases and checks which object hears of each press, drag and
 * click. Buttons report by adding their names to one string, while Recorder writes down the raw
 * events of the object it sits on. What a pointer hits depends on drawing order, clipping and the
 * flags of the components, and a click also needs the press and the release to belong to the same
 * living button.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/pointer/EventTrigger.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/ScrollView.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 Middle{200, 400};

class Pointers : public test::CanvasFixture {
protected:
    void ListenToButtons(const SceneObject& root) {
        for (Button* button : root.GetComponentsInChildren<Button>()) {
            button->onClick.AddListener([this, button] { clicks += button->name(); });
        }
    }
    // Clears first, so the result tells of this tap alone: empty when no button was clicked, and
    // several names run together if more than one was, which fails the comparison.
    std::string ClickAt(Vec2 point) {
        clicks.clear();
        finger.Tap(point);
        return clicks;
    }

    std::string clicks;
};

// Attached to an object to log what reaches it as "pointerId what", so that an expected list
// checks order, finger and movement at once.
struct Recorder : EventTrigger {
    void OnPointerDown(const PointerEventData& pointer) override { Note("down", pointer); }
    void OnPointerUp(const PointerEventData& pointer) override { Note("up", pointer); }
    void OnDrag(const PointerEventData& pointer) override { Note(fmt::format("drag {}", pointer.delta.x), pointer); }
    void Note(const std::string& what, const PointerEventData& pointer) {
        events.push_back(fmt::format("{} {}", pointer.pointerId, what));
        // Keeps the address, not a copy: reading through it later shows the pointer's current
        // record, and needs that record to stay where it is.
        if (!first) first = &pointer;
    }

    std::vector<std::string> events;
    const PointerEventData* first = nullptr;
};

TEST_F(Pointers, ClickReachesTheTopMostButtonOnly) {
    Show(R"({"name": "Under", "Button": {}},
            {"name": "Over", "RectTransform": {"size": [100, 100]}, "Button": {}, "CanvasGroup": {},
             "children": [{"name": "Badge", "position": [60, 0], "RectTransform": {"size": [40, 40]}, "Image": {}}]},
            {"name": "Caption", "Text": {"text": "lets pointers through"}})");
    ListenToButtons(*canvas);
    EXPECT_EQ(ClickAt(Middle), "Over");
    // Badge spans x from 240 to 280, past Over's edge at 250. It has no button of its own, so the
    // click climbs to its parent.
    EXPECT_EQ(ClickAt({270, 400}), "Over");
    EXPECT_EQ(ClickAt({10, 10}), "Under");

    // A later canvas with a lower sortingOrder still lies beneath; the order decides, not the time
    // of spawning.
    SceneObject& cover = game.Spawn(R"({"name": "Cover", "Canvas": {"sortingOrder": -1}, "Button": {}})");
    ListenToButtons(cover);
    EXPECT_EQ(ClickAt(Middle), "Over");
    cover.GetComponent<Canvas>()->setSortingOrder(1);
    EXPECT_EQ(ClickAt(Middle), "Cover");
    cover.GetComponent<Canvas>()->setEnabled(false);
    EXPECT_EQ(ClickAt(Middle), "Over");
}

TEST_F(Pointers, DisabledButtonsBlockAndVanishedOnesDoNot) {
    // Each pair holds what Over is made of and who gets the click. An empty name means that Over
    // swallows the tap without a click; "Under" means that the tap passes through. Alpha 0 alone
    // does neither: an unseen button is still clicked.
    const std::pair<std::string, std::string> cases[] = {
        {R"("Button": {"interactable": false})", ""},
        {R"("Button": {}, "CanvasGroup": {"interactable": false})", ""},
        {R"("Image": {"color": "#00000000"})", ""},
        {R"("Button": {}, "CanvasGroup": {"alpha": 0})", "Over"},
        {R"("Button": {}, "CanvasGroup": {"blocksRaycasts": false})", "Under"},
        {R"("Button": {}, "scale": 0)", "Under"},
        {R"("Button": {}, "active": false)", "Under"},
        {R"("Image": {"raycastTarget": false})", "Under"},
    };
    for (const auto& [over, clicked] : cases) {
        Show(R"({"name": "Under", "Button": {}}, {"name": "Over", )" + over + "}");
        ListenToButtons(*canvas);
        EXPECT_EQ(ClickAt(Middle), clicked) << over;
        // Otherwise the canvases of earlier rounds would stay and could take the next tap.
        Destroy(canvas);
    }
}

TEST_F(Pointers, NoClickWhenThePointerLeavesIsCancelledOrItsButtonGoes) {
    Show(R"({"name": "Under", "Button": {}}, {"name": "Over", "RectTransform": {"size": [100, 100]}, "Button": {}})");
    ListenToButtons(*canvas);
    // Three broken gestures in a row, with clicks never cleared between them, so the one check at
    // the end covers all. The last release happens over Under, which must not inherit a press that
    // began on Over.
    finger.Press(Middle);
    finger.MoveTo({10, 10});
    finger.Release();
    finger.Press(Middle);
    finger.Cancel();
    finger.Press(Middle);
    Destroy(&Get("Over").object());
    game.Step();
    finger.Release();
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Pointers, DragsStayWithWhatWasPressedAndEachFingerHasItsOwnRecord) {
    Show(R"({"name": "Area", "RectTransform": {"size": [100, 100]}})");
    const Recorder& recorder = *Get("Area").object().AddComponent<Recorder>();
    test::Finger second(game, 1);
    finger.Press(Middle);
    // Three units are too few to count as a drag, so no event is logged, yet the record already
    // holds the new position.
    finger.MoveTo({203, 400});
    EXPECT_EQ(recorder.first->position, Vec2(203, 400));
    second.Tap({210, 400});
    // Far outside Area, whose right edge is at 250, but the drag still belongs to it. The delta
    // counts from the last position: 390 - 203 = 187, not 190 from the press.
    finger.MoveTo({390, 400});
    game.Step();
    finger.Cancel();
    EXPECT_THAT(recorder.events, ElementsAre("0 down", "1 down", "1 up", "0 drag 187", "0 up"));
    EXPECT_EQ(recorder.first->pressPosition, Middle);
}

TEST_F(Pointers, ScrollViewClipsGlidesAndSpringsBackWithoutClicking) {
    Show(R"({"name": "View", "RectTransform": {"size": [200, 200]}, "ScrollView": {"content": "List"}, "children": [
        {"name": "List", "RectTransform": {"anchor": "stretch-top", "pivot": "top", "size": [0, 1000]}, "Button": {}}]})");
    ListenToButtons(*canvas);
    ScrollView& view = Get<ScrollView>("View");
    // The point lies within List, which reaches down to y = -500, but below View's edge at 300, so
    // it is clipped away.
    EXPECT_EQ(ClickAt({200, 100}), "");
    EXPECT_EQ(ClickAt(Middle), "List");

    clicks.clear();
    finger.Press(Middle);
    finger.MoveTo({200, 420});
    finger.MoveTo({200, 440});
    // The content can travel 1000 - 200 = 800, and position 1 is the top; 40 up is 40 / 800 of the
    // way.
    EXPECT_FLOAT_EQ(view.normalizedPosition(), 1 - 40.0f / 800);
    finger.Release();
    game.RunFor(2);
    // Below 0.85 means more than 120 travelled, so at least 80 came from gliding after the
    // release.
    EXPECT_LT(view.normalizedPosition(), 0.85f);
    EXPECT_THAT(clicks, IsEmpty());

    view.setNormalizedPosition(1);
    finger.Press(Middle);
    finger.MoveTo({200, 300});
    // Dragged down at the top end, the list gives way by more than 10 from its resting edge at
    // 500, then springs back once released.
    EXPECT_LT(OnScreen("View/List").max().y, 490);
    finger.Release();
    game.RunFor(2);
    EXPECT_NEAR(OnScreen("View/List").max().y, 500, 0.1f);

    Service<Input>().PushScroll(-100);
    game.Step();
    EXPECT_FLOAT_EQ(view.normalizedPosition(), 0);
}

}  // namespace
}  // namespace engine
