/*
 * Pins down where canvas elements land on the screen, from anchors, pivots, margins, scaling and
 * layout groups. Tests build a small tree from JSON, change it through its components, then
 * compare OnScreen with IsRect, which takes left, bottom, width and height with y growing upwards.
 * Unless a test sets its own size, the expected numbers rest on a screen of 400 by 800, so an
 * element centred on the root has its centre at (200, 400).
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/Layouts.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Error.h"

namespace engine {
namespace {

using test::IsRect;
using Layout = test::CanvasFixture;

TEST_F(Layout, RectanglesHangOnTheirAnchorsAndFollowTheScreen) {
    // Margins run left, top, right, bottom: Hidden's [1, 2, 3, 4] put its left at 1 and its bottom
    // at 4 and take 1 + 3 off the width and 2 + 4 off the height. Being inactive does not keep it
    // from being placed.
    Show(R"({"name": "Fill", "Image": {}},
        {"name": "Corner", "position": [-30, -20], "RectTransform": {"anchor": "top-right", "size": [40, 20]}},
        {"name": "Bar", "RectTransform": {"anchor": "stretch-bottom", "pivot": "bottom", "size": [0, 50], "margins": 10},
         "children": [{"name": "Plain", "children": [{"name": "End", "RectTransform": {"anchor": "right", "size": [10, 10]}}]}]},
        {"name": "Hidden", "active": false, "RectTransform": {"margins": [1, 2, 3, 4]}})");
    for (const Vec2& screen : {Vec2(400, 800), Vec2(600, 700)}) {
        Screen::setSize(screen);
        game.Step();
        EXPECT_THAT(OnScreen("Fill"), IsRect(0, 0, screen.x, screen.y));
        EXPECT_THAT(OnScreen("Corner"), IsRect(screen.x - 50, screen.y - 30, 40, 20));
        EXPECT_THAT(OnScreen("Bar"), IsRect(10, 0, screen.x - 20, 50));
        // Plain has no RectTransform entry and fills Bar, so End is centred on the middle of Bar's
        // right edge: x is screen.x - 10 - 5, y is 25 - 5.
        EXPECT_THAT(OnScreen("Bar/Plain/End"), IsRect(screen.x - 15, 20, 10, 10));
        EXPECT_THAT(OnScreen("Hidden"), IsRect(1, 4, screen.x - 4, screen.y - 6));
    }
    // Read with no Step after the spawn, so the rectangle must be right at once. The loop left the
    // screen 600 wide, and two margins of 10 leave 580.
    const SceneObject& late = game.Spawn(R"({"children": [{"Image": {}}]})", &Get("Bar").transform());
    EXPECT_THAT(late.GetComponentInChildren<RectTransform>()->screenRect(), IsRect(10, 0, 580, 50));
    EXPECT_THROW(game.Spawn(R"({"RectTransform": {"anchor": "middle"}})"), ContentError);
}

TEST_F(Layout, ResizingKeepsThePivotAndOffsetsMoveOneEdge) {
    Show(R"({"name": "A", "RectTransform": {"pivot": "bottom-left", "size": [10, 10]}},
            {"name": "B", "RectTransform": {"margins": 20}})");
    // The pivot stays at (200, 400), so the box grows right and up. Growing around its centre
    // would move the corner.
    Get("A").setSize({50, 30});
    EXPECT_THAT(OnScreen("A"), IsRect(200, 400, 50, 30));
    Get("A").setSizeDelta({0, 0});
    EXPECT_THAT(OnScreen("A"), IsRect(200, 400, 0, 0));

    EXPECT_EQ(Get("B").offsetMax(), Vec2(-20, -20));
    // The right and top edges stay at 380 and 780, so the size becomes 380 - 100 by 780 - 0.
    Get("B").setOffsetMin({100, 0});
    EXPECT_THAT(OnScreen("B"), IsRect(100, 0, 280, 780));
}

TEST_F(Layout, ReparentingKeepsThePlaceOnScreenOrOnTheAnchor) {
    Show(R"({"name": "Panel", "RectTransform": {"size": [100, 100]}},
            {"name": "A", "RectTransform": {"anchor": "top", "size": [10, 10]}},
            {"name": "B", "RectTransform": {"anchor": "top", "size": [10, 10]}})");
    // Keep::World leaves A centred on the screen's top edge at y = 800. Keep::Local keeps B's
    // offset from its anchor instead, which is now the top of Panel at y = 450.
    Get("A").transform().SetParent(&Get("Panel").transform(), Keep::World);
    Get("B").transform().SetParent(&Get("Panel").transform(), Keep::Local);
    EXPECT_THAT(OnScreen("Panel/A"), IsRect(195, 795, 10, 10));
    EXPECT_THAT(OnScreen("Panel/B"), IsRect(195, 445, 10, 10));
}

TEST_F(Layout, ScalerFitsTheReferenceAreaOrMatchesOneSide) {
    SceneObject& scaled = game.Spawn(R"({"template": "@UI/Kit/Canvas"})");
    const auto scaleAt = [&](IVec2 screen) {
        Screen::setSize(screen);
        game.Step();
        EXPECT_THAT(RectTransform::Of(scaled).screenRect(), IsRect(0, 0, screen.x, screen.y));
        return scaled.GetComponent<Canvas>()->scaleFactor();
    };
    // The smaller ratio wins. Both results fit a reference of 1080 by 1920: here the width decides
    // with 540 / 1080, in the next call the height with 960 / 1920.
    EXPECT_FLOAT_EQ(scaleAt({540, 1260}), 0.5f);
    EXPECT_FLOAT_EQ(scaleAt({720, 960}), 0.5f);
    // Halfway between the sides the ratios blend by their geometric mean: 2160 / 1080 = 2 and 960
    // / 1920 = 0.5 give 1, where a plain average would give 1.25.
    scaled.GetComponent<CanvasScaler>()->setMatchWidthOrHeight(0.5f);
    EXPECT_FLOAT_EQ(scaleAt({2160, 960}), 1);
}

TEST_F(Layout, RowSharesItsRoomAndClosesGaps) {
    Show(
        R"({"name": "Row", "RectTransform": {"size": [200, 40]}, "RowLayout": {"spacing": 10, "padding": 5}, "children": [
        {"name": "Fixed", "RectTransform": {"size": [20, 10]}},
        {"name": "Wide"},
        {"name": "Wish", "LayoutElement": {"preferredWidth": 50}},
        {"name": "Free", "RectTransform": {"size": [4, 4]}, "LayoutElement": {"ignoreLayout": true}}]})");
    // Padding leaves 190 by 30 from (105, 385). Wide takes what the others leave: 190 - 20 - 50 -
    // 2 * 10 = 100.
    EXPECT_THAT(OnScreen("Row/Fixed"), IsRect(105, 395, 20, 10));
    EXPECT_THAT(OnScreen("Row/Wide"), IsRect(135, 385, 100, 30));
    EXPECT_THAT(OnScreen("Row/Wish"), IsRect(245, 385, 50, 30));
    EXPECT_THAT(OnScreen("Row/Free"), IsRect(198, 398, 4, 4));

    // The hidden child gives up its room and one gap. With nobody left to stretch, the remaining
    // 20 + 10 + 50 = 80 are centred in 190, so the row starts at 105 + 55 = 160.
    Get("Row/Wide").object().SetActive(false);
    LayoutGroup::Rebuild(Get("Row"));
    EXPECT_THAT(OnScreen("Row/Fixed"), IsRect(160, 395, 20, 10));
}

TEST_F(Layout, ColumnGrowsAroundNestedLayoutsInOneFrame) {
    Show(R"({"name": "List", "RectTransform": {"anchor": "stretch-top", "pivot": "top"},
             "ColumnLayout": {"spacing": 10, "fitHeight": true}, "children": [
        {"name": "Head", "RectTransform": {"size": [0, 30]}},
        {"name": "Grid", "GridLayout": {"columns": 2, "cellSize": [50, 20], "spacing": 4},
         "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]}]})");
    // The grid's height must be known before the list's: two rows of 20 and a gap of 4 make 44,
    // and 30 + 10 + 44 = 84. The grid's columns, 104 wide together, are centred from x = 148, and
    // the lone C stays in the first one.
    EXPECT_THAT(OnScreen("List"), IsRect(0, 716, 400, 84));
    EXPECT_THAT(OnScreen("List/Head"), IsRect(0, 770, 400, 30));
    EXPECT_THAT(OnScreen("List/Grid/B"), IsRect(202, 740, 50, 20));
    EXPECT_THAT(OnScreen("List/Grid/C"), IsRect(148, 716, 50, 20));
}

TEST_F(Layout, LongLabelShrinksInsideItsButton) {
    Show(R"({"name": "Button", "template": "@UI/Kit/Button"})");
    Text& label = Get<Text>("Button/Label");
    EXPECT_NEAR(label.fittedFontSize(), label.fontSize(), 0.01f);
    label.setText("A label far too long for any button");
    game.Step();
    EXPECT_LT(label.fittedFontSize(), label.fontSize() / 2);
    EXPECT_LT(OnScreen("Button/Label").max().x, OnScreen("Button").max().x);
    EXPECT_GT(OnScreen("Button/Icon").min.x, OnScreen("Button").min.x);
}

TEST_F(Layout, SliderFillFollowsValueAndRange) {
    Show(
        R"({"name": "Bar", "RectTransform": {"size": [200, 10]}, "Slider": {"fill": "Fill"}, "children": [{"name": "Fill"}]})");
    Slider& slider = Get<Slider>("Bar");
    slider.setValue(3);
    EXPECT_THAT(OnScreen("Bar/Fill"), IsRect(100, 395, 200, 10));
    // A quarter, not three quarters, shows that setValue(3) was held to the old maximum and stored
    // as 1.
    slider.setMaxValue(4);
    EXPECT_THAT(OnScreen("Bar/Fill"), IsRect(100, 395, 50, 10));
    // An empty range must give an empty fill, not a division by zero.
    slider.setMaxValue(0);
    EXPECT_THAT(OnScreen("Bar/Fill"), IsRect(100, 395, 0, 10));
}

}  // namespace
}  // namespace engine
