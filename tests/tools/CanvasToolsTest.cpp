/*
 * Checks the canvas helpers against rectangles worked out by hand: resizing, scrolling, point
 * conversion, scaling, safe areas and the tutorial's wobble. The numbers rest on a screen of 1080
 * by 1920 with y pointing up, so an object in the middle of the canvas lies at (540, 960). Most
 * layouts are spawned from JSON below a canvas, and a frame is stepped before they are measured.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/ScrollView.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "tools/ToolsFixture.h"
#include "tools/canvas/CanvasUtils.h"
#include "tools/canvas/RectTransformExtensions.h"
#include "tools/canvas/Wobbler.h"

namespace rollcall {
namespace {

using engine::Rect;
using engine::RectTransform;
using test::Near;

// OnCanvas returns the canvas's first child, so the text passed in should describe the object
// under test first.
class CanvasTools : public ToolsFixture {
protected:
    RectTransform& OnCanvas(const std::string& child) {
        const auto& canvas = world.Spawn(R"({"Canvas": {}, "children": [)" + child + "]}");
        world.Step();
        return RectTransform::Of(canvas.transform().children().front()->object());
    }
};

TEST_F(CanvasTools, ResizingKeepsThePivotButContainsIgnoresIt) {
    auto& rect = OnCanvas(R"({"position": [10, 0, 0], "RectTransform": {"size": [20, 20], "pivot": "bottom-left"}})");
    RectTransformExtensions::SetWidth(rect, 100);
    // The pivot stays at 540 + 10 = 550 and the rectangle grows to the right only.
    EXPECT_EQ(rect.screenRect(), (Rect{{550, 960}, {100, 20}}));
    // Contains measures from the middle, 50 to either side. Counted from the pivot, -40 would lie
    // outside and 61 inside, the reverse of what is expected.
    EXPECT_TRUE(RectTransformExtensions::Contains(rect, {-40, 10}));
    EXPECT_FALSE(RectTransformExtensions::Contains(rect, {61, 0}));
}

TEST_F(CanvasTools, ScrollingCentresATargetAsFarAsTheContentAllows) {
    auto& view = OnCanvas(R"({"RectTransform": {"size": [200, 200]}, "ScrollView": {"content": "List"}, "children": [
        {"name": "List", "RectTransform": {"size": [200, 1000]}, "children": [
            {"name": "Row", "position": [0, 200, 0], "RectTransform": {"size": [200, 50]}},
            {"name": "Last", "position": [0, -475, 0], "RectTransform": {"size": [200, 50]}}]}]})");
    // The row can be brought to the view's middle at 960. The last one would need the list to move
    // by 475, but 1000 of content in a view of 200 moves by 400 at most, so it stops at 960 - 475
    // + 400 = 885.
    for (const auto& [name, y] : {std::pair{"List/Row", 960}, {"List/Last", 885}}) {
        const auto& target = RectTransform::Of(view.transform().Find(name)->object());
        ScrollRectExtensions::ScrollToCeneter(*view.GetComponent<engine::ScrollView>(), target);
        EXPECT_NEAR(target.screenRect().center().y, y, 0.01);
    }
}

TEST_F(CanvasTools, WorldPointsAndThePointerFindTheirRectangle) {
    const auto& camera = Spawn<engine::Camera>(R"({"Camera": {"fieldOfView": 90}})");
    auto& panel = OnCanvas(R"({"position": [0, 100, 0], "RectTransform": {"size": [50, 50]}, "EventTrigger": {}})");
    // At 90 degrees the view reaches 10 up at depth 10, so a height of 5 is halfway to the top
    // edge, at 1440 on the screen. The panel's middle is at 1060, which leaves 380.
    EXPECT_THAT(CanvasUtils::ConvertWorldPosToRectTransformWithScreenSpaceOverlay({0, 5, 10}, camera, panel),
                Near({0, 380, 0}, 0.01f));
    const auto& sign = Spawn<RectTransform>(R"({"position": [0, 0, 4], "RectTransform": {"size": [1, 1]}})");
    // The line from the camera to the point crosses the sign's plane at depth 4, at a height of 5
    // * 4 / 10 = 2.
    EXPECT_THAT(CanvasUtils::ConvertWorldPosToRectTransformWithScreenSpaceCamera({0, 5, 10}, camera, sign),
                Near({0, 2, 4}));

    EXPECT_FALSE(UiUtils::IsPointerOverSceneObject());
    Pointer(Action::Move, {540, 1060});
    EXPECT_TRUE(UiUtils::IsPointerOverSceneObject());
}

TEST_F(CanvasTools, TheScalerLeansOnHeightAsTheScreenWidens) {
    for (const auto& [width, match] : {std::pair{675, 0.25f}, {1000, 0.5f}, {2000, 0.75f}}) {
        // The size is set before the spawn, so each scaler starts out on its own screen. The
        // ratios of width to height are about 0.56, 0.83 and 1.67.
        engine::Screen::setSize({width, 1200});
        auto& scaler = Spawn<engine::CanvasScaler>(R"({"CanvasScaler": {}, "CanvasScalerAdaptByScreenRatio": {}})");
        world.Step();
        EXPECT_NEAR(scaler.matchWidthOrHeight().value(), match, 1e-4);
    }
    world.Spawn(R"({"CanvasScaler": {"scaleMode": "ConstantPixelSize"}, "CanvasScalerAdaptByScreenRatio": {}})");
    world.Step();
    // A scaler in another mode gets a warning. The count of one also shows that the three before
    // it logged none.
    EXPECT_EQ(world.log.warnings.size(), 1u);
}

TEST_F(CanvasTools, TheSafePanelAvoidsTheNotchAndTheFillerCoversIt) {
    engine::Screen::setSafeArea({{0, 240}, {1080, 1440}});
    auto& root =
        OnCanvas(R"({"ScreenSafeAreaCanvasAdapter": {"safePanel": "Safe", "unsafeAreaFillingOutImage": "Notch"},
        "children": [{"name": "Safe", "RectTransform": {}}, {"name": "Notch", "RectTransform": {}}]})");
    const auto rects = root.transform().children();
    EXPECT_EQ(RectTransform::Of(rects[0]->object()).screenRect(), (Rect{{0, 240}, {1080, 1440}}));
    // The safe area ends at 240 + 1440 = 1680, and the filler takes the 240 left above it, not the
    // strip below.
    EXPECT_EQ(RectTransform::Of(rects[1]->object()).screenRect(), (Rect{{0, 1680}, {1080, 240}}));
}

TEST_F(CanvasTools, AWobbleRunsThroughAPauseAndSurvivesARestartWhileFadingOut) {
    auto& wobble = Spawn<TutorialWobble>(R"({"CanvasGroup": {}, "TutorialWobble": {}})");
    // With game time standing still, the wobble can only advance on unscaled time.
    engine::Time::setTimeScale(0);
    wobble.Init();
    wobble.Play();
    world.RunFor(0.2f);
    wobble.Play();
    world.RunFor(0.2f);
    EXPECT_NEAR(wobble.transform().localScale().x, 0.9, 0.005);
    EXPECT_NEAR(wobble.GetComponent<engine::CanvasGroup>()->alpha(), 1, 0.01);

    wobble.Stop();
    world.RunFor(0.2f);
    // Comes during the fade-out. The full second that follows would expose a leftover fade that
    // still switched the object off.
    wobble.Play();
    world.RunFor(1);
    EXPECT_TRUE(wobble.object().activeSelf());
    wobble.Stop();
    world.RunFor(0.5f);
    EXPECT_FALSE(wobble.object().activeSelf());
}

}  // namespace
}  // namespace rollcall
