/*
 * Draws canvases and world lettering into an offscreen window and checks the captured pixels, and
 * tests the atlas that packs pictures into one texture. The canvas tests go through Show, which
 * replaces the canvas and draws a frame, or through Draw, which steps, draws and captures, and
 * then ask for colours at points or count them. The atlas tests build their own atlas, request
 * places with Find inside a function given to Fill, and read the texture back. The captured
 * picture is shared state that stays as it was until the next Draw, so a change to the scene shows
 * only after one.
 */
#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/internal/draw/Atlas.h"
#include "engine/canvas/internal/text/Font.h"
#include "engine/core/Screen.h"
#include "engine/input/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"
#include "support/engine/Drawing.h"
#include "support/engine/Finger.h"

namespace engine {
namespace {

// A black screen of 200 by 200 pixels.
class CanvasDrawing : public test::Drawing {
protected:
    CanvasDrawing() { Screen::setSize({200, 200}); }

    // Replaces the canvas of the previous call, so a test can show several in turn. The canvas's
    // own black image lies behind the children, which makes black mean that no child covers the
    // pixel.
    SceneObject& Show(const std::string& children) {
        Destroy(canvas);
        canvas = &game.Spawn(R"({"Canvas": {}, "Image": {"color": "#000000"}, "children": [)" + children + "]}");
        Draw();
        return *canvas;
    }
    // The step comes first, so that changes made to the scene since the last frame are in the
    // picture.
    void Draw() {
        game.Step();
        graphics.Draw();
        picture = graphics.Capture();
    }
    // The nearest pure colour.
    std::string At(int x, int y) const {
        const Color32 pixel = picture.At(x, y);
        const char* names[] = {"black", "red", "green", "yellow", "blue", "magenta", "cyan", "white"};
        // Red, green and blue count as bits 1, 2 and 4 once they pass 127. Red with blue gives 1 +
        // 4 = 5, which is magenta.
        return names[(pixel.r > 127) + 2 * (pixel.g > 127) + 4 * (pixel.b > 127)];
    }
    int Count(std::string_view color) const {
        int count = 0;
        // Walks the screen row by row: i = 450 is column 50 of row 2.
        for (int i = 0; i < 200 * 200; ++i) count += At(i % 200, i / 200) == color;
        return count;
    }

    // Comes before the game, the graphics and the picture, so it is created before them and
    // destroyed after them.
    Window window{{.size = {200, 200}, .offscreen = true}};
    test::TestEngine game;
    Graphics& graphics = game.engine.Add<Graphics>();
    SceneObject* canvas = nullptr;
    Bitmap picture;
};

DRAWING_TEST(CanvasDrawing, FillsCoverTheirShareFromTheirSide) {
    struct Case {
        std::string fill;
        float amount;
        IVec2 filled, empty;
    };
    // Pixels count from the lower left, so a fill from the bottom holds y 90 and not y 110 at one
    // half. Round fills start at the top: an eighth clockwise ends at 45 degrees, which takes in
    // (110, 190), about 6 degrees round, and leaves out (190, 110), about 84 degrees round.
    for (const auto& [fill, amount, filled, empty] :
         {Case{"LeftToRight", 0.25f, {40, 100}, {60, 100}}, Case{"RightToLeft", 0.25f, {160, 100}, {140, 100}},
          Case{"BottomToTop", 0.5f, {9, 90}, {9, 110}}, Case{"TopToBottom", 0.25f, {9, 160}, {9, 140}},
          Case{"Clockwise", 0.125f, {110, 190}, {190, 110}}, Case{"Clockwise", 0.875f, {10, 110}, {90, 190}},
          Case{"Anticlockwise", 0.375f, {10, 90}, {90, 10}}}) {
        // Doubled braces come out of fmt as single ones, which the JSON needs.
        Show(fmt::format(R"({{"Image": {{"fill": "{}", "fillAmount": {}}}}})", fill, amount));
        EXPECT_EQ(At(filled.x, filled.y), "white") << fill;
        EXPECT_EQ(At(empty.x, empty.y), "black") << fill;
        // The count catches a fill that passes both sample points but has the wrong area. The 200
        // pixels of leeway are one screen edge's worth for slanted borders.
        EXPECT_NEAR(Count("white"), amount * 200 * 200, 200) << fill;
    }
}

DRAWING_TEST(CanvasDrawing, GroupsFadeMasksCutAndGradientsBlend) {
    Show(R"({"RectTransform": {"size": [100, 200]}, "RectMask": {}, "CanvasGroup": {"alpha": 0.8}, "children": [
        {"RectTransform": {"size": [200, 200]}, "Image": {},
         "GradientEffect": {"gradient": [[0.25, "#ff0000"], [0.75, "#0000ff"]]}}]})");
    // The mask is 100 wide and centred, so it keeps x 50 to 150 of an image that is twice as wide.
    EXPECT_EQ(At(40, 100), "black");
    // Below the first stop the gradient is pure red, and 255 * 0.8 = 204. Halfway between the
    // stops half the red is left, so 127.5 * 0.8 = 102.
    EXPECT_NEAR(picture.At(100, 10).r, 204, 2);
    EXPECT_NEAR(picture.At(100, 100).r, 102, 3);
    EXPECT_NEAR(picture.At(100, 190).b, 204, 2);
}

DRAWING_TEST(CanvasDrawing, FramesWithoutAWorldGoStraightIntoAWindowThatIsTheScreenAndLookTheSame) {
    const std::string lopsided = R"({"RectTransform": {"size": [100, 150]}, "Image": {},
        "GradientEffect": {"gradient": [[0.25, "#ff0000"], [0.75, "#0000ff"]]}})";
    graphics.setScreenIsWindow(true);
    Show(lopsided);
    const Bitmap straight = picture;
    // The image spans y 25 to 175, so y 40 lies a tenth of the way up, below the red stop, and y
    // 160 lies nine tenths up, above the blue one. A picture drawn upside down would swap the two
    // colours.
    EXPECT_EQ(At(100, 40), "red");
    EXPECT_EQ(At(100, 160), "blue");

    // Once a world has been drawn, every frame goes through the frame buffer.
    SceneObject& camera = game.Spawn(R"({"Camera": {}})");
    Draw();
    Destroy(&camera);
    game.Step();
    Show(lopsided);
    // Compared byte for byte, so the two routes to the screen may not differ even by rounding.
    EXPECT_TRUE(std::ranges::equal(picture.pixels(), straight.pixels()));
}

DRAWING_TEST(CanvasDrawing, SlicedSpriteKeepsItsBordersAndAPlainOneItsProportions) {
    // Begins inside the opening svg tag, so that each sprite can put its own attributes in front.
    const std::string drawing = R"(width="40" height="40"><rect width="40" height="40" fill="red"/>
        <rect x="10" y="5" width="20" height="25" fill="blue"/></svg>)";
    Content::Put("Sliced.svg", R"(<svg data-slice="12 7 12 12" )" + drawing);
    Content::Put("Plain.svg", "<svg " + drawing);
    Show(R"({"Image": {"sprite": "@Sliced.svg"}})");
    // The margins around the blue keep their drawn size while the middle stretches: 200 - 10 - 10
    // = 180 across and 200 - 5 - 10 = 185 up. The thinner margin is at the top, so y 192 is still
    // blue.
    EXPECT_EQ(Count("blue"), 180 * 185);
    EXPECT_EQ(At(100, 192), "blue");
    Show(R"({"RectTransform": {"size": [200, 80]}, "Image": {"sprite": "@Plain.svg"}})");
    // The square drawing fits the height of 80 and so doubles, which turns the blue 20 by 25 into
    // 40 by 50.
    EXPECT_NEAR(Count("blue"), 40 * 50, 100);
}

DRAWING_TEST(CanvasDrawing, DrawingsFirstShownTogetherAreAllInThatFrame) {
    for (const char* color : {"#ff0000", "#00ff00", "#0000ff"}) {
        Content::Put(
            fmt::format("{}.svg", color + 1),
            fmt::format(R"(<svg width="40" height="40"><rect width="40" height="40" fill="{}"/></svg>)", color));
    }
    Show(R"({"position": [-50, 0], "RectTransform": {"size": [40, 40]}, "Image": {"sprite": "@ff0000.svg"}},
            {"position": [0, 0], "RectTransform": {"size": [40, 40]}, "Image": {"sprite": "@00ff00.svg"}},
            {"position": [50, 0], "RectTransform": {"size": [40, 40]}, "Image": {"sprite": "@0000ff.svg"}})");
    // Show draws a single frame, so a sprite that arrived one frame late would count as zero here.
    for (const char* color : {"red", "green", "blue"}) EXPECT_NEAR(Count(color), 40 * 40, 100) << color;
}

DRAWING_TEST(CanvasDrawing, ButtonLooksPressedAndDisabled) {
    Show(R"({"Image": {"color": "#ff0000"}, "Button": {"pressedScale": 0.5}})");
    test::Finger finger(game);
    finger.Press({100, 100});
    Draw();
    // Pressed, the button shrinks to half its width and height, which leaves a quarter of the
    // screen red.
    EXPECT_EQ(Count("red"), 100 * 100);
    finger.Release();
    game.RunFor(0.5f);
    Draw();
    EXPECT_EQ(Count("red"), 200 * 200);

    Show(R"({"Button": {"interactable": false}, "children": [{"Image": {"color": "#ff0000"}}]})");
    // The image is a child of the disabled button, and its pure red must still come out nearly
    // grey, with red and green close together.
    EXPECT_NEAR(picture.At(100, 100).r, picture.At(100, 100).g, 30);
}

DRAWING_TEST(CanvasDrawing, TextIsCentredOutlinedAndSharpWhenLarge) {
    Show(R"({"Text": {"text": "十", "fontSize": 160, "outline": 0.1, "outlineColor": "#ff0000"}})");
    // The first and last points lie on the upright stroke and the middle one on the crossbar,
    // which holds only if the glyph is centred.
    EXPECT_EQ(At(100, 150) + At(50, 113) + At(100, 50), "whitewhitewhite");
    EXPECT_EQ(At(118, 50) + At(82, 50) + At(150, 50), "redredblack");
    int blurred = 0;
    // This row crosses the upright stroke. Green is 255 in white and 0 in both red and black, so
    // any other value is a blended edge pixel, and two allows one on each side of the stroke.
    for (int x = 0; x < 200; ++x) blurred += picture.At(x, 50).g % 255 != 0;
    EXPECT_LE(blurred, 2);
}

DRAWING_TEST(CanvasDrawing, SurvivesMoreSpritesThanTheAtlasHolds) {
    SceneObject& shown = Show(R"({"name": "Picture", "Image": {}}, {"Text": {"text": "A", "color": "#00ff00"}})");
    const int letter = Count("green");
    for (int i = 0; i < 80; ++i) {
        // Neighbouring sprites differ in colour, so a picture left over from the turn before would
        // fail the check below.
        Sprite sprite(Bitmap({200, 200}, i % 2 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255}));
        shown.transform().Find("Picture")->GetComponent<Image>()->setSprite(&sprite);
        Draw();
        ASSERT_EQ(At(20, 20), i % 2 ? "red" : "blue");
    }
    // The letter has shared the atlas with all those pictures and must still be whole after they
    // have pushed each other out.
    EXPECT_NEAR(Count("green"), letter, 5);
}

DRAWING_TEST(CanvasDrawing, TheAtlasFitsASmallPictureBesideALargeOneBeforeItGrows) {
    Atlas atlas({256, 128});
    const Sprite large(Bitmap({100, 100})), small(Bitmap({20, 20}));
    Rect places[2];
    atlas.Fill([&] {
        places[0] = atlas.Find(large, 1);
        places[1] = atlas.Find(small, 1);
    });
    EXPECT_EQ(atlas.texture().size(), IVec2(256, 128));
    EXPECT_EQ(places[1].size, Vec2(20, 20));
    // Two rectangles are apart if one ends before the other begins on at least one axis.
    EXPECT_TRUE(places[0].max().x <= places[1].min.x || places[0].max().y <= places[1].min.y);
}

DRAWING_TEST(CanvasDrawing, TheAtlasPutsATallPictureBesideShortOnesBeforeItGrows) {
    Atlas atlas({256, 128});
    const Sprite low(Bitmap({40, 40})), lower(Bitmap({40, 20})), tall(Bitmap({100, 100}));
    std::vector<Rect> places;
    // A braced list evaluates its items from left to right, so the short pictures are placed
    // before the tall one. The tall one cannot go above them, since 40 + 100 exceeds the height of
    // 128, but there is room beside them.
    atlas.Fill([&] { places = {atlas.Find(low, 1), atlas.Find(lower, 1), atlas.Find(tall, 1)}; });
    EXPECT_EQ(atlas.texture().size(), IVec2(256, 128));
    EXPECT_EQ(places[2].size, Vec2(100, 100));
    for (const Rect& shelved : std::span(places).first(2))
        EXPECT_TRUE(shelved.max().x <= places[2].min.x || shelved.max().y <= places[2].min.y);
}

DRAWING_TEST(CanvasDrawing, ADrawingAskedForASizeBelowACopyItHasIsShrunkFromThatCopy) {
    Content::Put("Square.svg", R"(<svg width="40" height="40"><rect width="40" height="40" fill="red"/></svg>)");
    const auto& square = Content::Load<Sprite>("Square.svg");
    Atlas atlas({512, 512});
    const auto find = [&](float scale) {
        Rect place;
        atlas.Fill([&] { place = atlas.Find(square, scale); });
        return place;
    };
    // A third of a doubling apart, and then two thirds.
    const Rect large = find(4);
    EXPECT_EQ(large.size, Vec2(160, 160));
    // At 3.1 a copy of its own would be 124 across, yet the one of 160 is returned. At half the
    // scale or less, as with 2 after 4 and 1 after 2, a new copy is made.
    EXPECT_EQ(find(3.1f), large);
    const Rect half = find(2);
    EXPECT_EQ(half.size, Vec2(80, 80));
    EXPECT_EQ(find(1.5f), half);
    EXPECT_EQ(find(1).size, Vec2(40, 40));
}

// Edges that merely touch do not count: spans of 0 to 20 and 20 to 40 are apart, since 20 < 20 is
// false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

DRAWING_TEST(CanvasDrawing, TheAtlasStacksSmallPicturesBesideAndAboveATallOneBeforeItGrows) {
    // A tall picture, a score of small ones that would fill a row as high as it, then one too high for what is left
    // above that row.
    Atlas atlas({256, 256});
    // The small ones need 20 * 20 = 400 across, but 196 is left beside the tall picture, so they
    // have to stack. The medium one cannot go above the tall one, where 256 - 200 = 56 is less
    // than its 60.
    const Sprite tall(Bitmap({60, 200})), medium(Bitmap({60, 60}));
    std::vector<std::unique_ptr<Sprite>> small(20);
    for (auto& each : small) each = std::make_unique<Sprite>(Bitmap({20, 20}));
    std::vector<Rect> places;
    atlas.Fill([&] {
        places = {atlas.Find(tall, 1)};
        for (const auto& each : small) places.push_back(atlas.Find(*each, 1));
        places.push_back(atlas.Find(medium, 1));
    });
    EXPECT_EQ(atlas.texture().size(), IVec2(256, 256));
    EXPECT_EQ(places.back().size, Vec2(60, 60));
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_GE(places[i].min.x, 0);
        EXPECT_LE(places[i].max().y, 256);
        // Starting below i compares each pair once and no rectangle with itself.
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(places[i], places[j])) << i << " and " << j;
    }
}

// What the atlas holds on the GPU, read back through a frame buffer.
Bitmap AtlasPixels(const Atlas& atlas) {
    // Binding makes this the current 2D texture, so that its GL name can be asked for next. OpenGL
    // ES cannot read a texture's pixels directly, hence the frame buffer.
    atlas.texture().Bind(Texture::Sampling::Plain);
    GLint texture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    GLuint frameBuffer = 0;
    glGenFramebuffers(1, &frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    // Attaches level 0, so the smaller copies are not part of what is read.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, static_cast<GLuint>(texture), 0);
    Bitmap pixels(atlas.texture().size());
    glReadPixels(0, 0, pixels.size().x, pixels.size().y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels().data());
    // Leaves the default frame buffer bound, whatever was bound before the call.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &frameBuffer);
    return pixels;
}

DRAWING_TEST(CanvasDrawing, AnAtlasEmptiedAtItsSizeKeepsItsTextureAndNoneOfItsOldPixels) {
    Atlas atlas({64, 64});
    // Neither 40 + 30 across nor 40 + 50 up fits into 64.
    const Sprite red(Bitmap({40, 40}, Color32{255, 0, 0, 255})), blue(Bitmap({30, 50}, Color32{0, 0, 255, 255}));
    Rect redPlace, bluePlace;
    atlas.Fill([&] { redPlace = atlas.Find(red, 1); });
    // Where the red picture was and the blue one will not be.
    const IVec2 uncovered(redPlace.max() - 2.0f);
    ASSERT_EQ(AtlasPixels(atlas).At(uncovered.x, uncovered.y), (Color32{255, 0, 0, 255}));
    const Texture* before = &atlas.texture();

    // The blue picture fits beside the red one neither across nor above, so the atlas starts again.
    atlas.Fill([&] { bluePlace = atlas.Find(blue, 1); });
    // The same address shows that the texture was reused and not replaced by a new one of equal
    // size.
    EXPECT_EQ(&atlas.texture(), before);
    EXPECT_EQ(atlas.texture().size(), IVec2(64, 64));
    // Makes sure that the sampled point really lies outside the blue picture, or the last check
    // would prove nothing.
    ASSERT_FALSE(bluePlace.Contains(Vec2(uncovered)));
    const Bitmap pixels = AtlasPixels(atlas);
    const IVec2 inBlue(bluePlace.center());
    EXPECT_EQ(pixels.At(inBlue.x, inBlue.y), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(pixels.At(uncovered.x, uncovered.y), (Color32{0, 0, 0, 0}));
}

DRAWING_TEST(CanvasDrawing, AnAtlasGrowsTallerUpToItsFullHeightKeepingItsPicturesWhereTheyWere) {
    // Starts 32 high and may grow to 64. Red and blue need 80 side by side, which is too wide, but
    // 20 + 30 = 50 stacked, which fits once the atlas has grown.
    Atlas atlas({64, 32}, 64);
    const Sprite red(Bitmap({40, 20}, Color32{255, 0, 0, 255})), blue(Bitmap({40, 30}, Color32{0, 0, 255, 255})),
        green(Bitmap({50, 50}, Color32{0, 255, 0, 255}));
    Rect redPlace, bluePlace, again;
    atlas.Fill([&] { redPlace = atlas.Find(red, 1); });
    const IVec2 inRed(redPlace.center());
    ASSERT_EQ(AtlasPixels(atlas).At(inRed.x, inRed.y), (Color32{255, 0, 0, 255}));
    const Texture* before = &atlas.texture();

    // The blue picture fits only above the red one, in rows that the atlas does not have yet.
    int draws = 0;
    atlas.Fill([&] {
        ++draws;
        again = atlas.Find(red, 1);
        bluePlace = atlas.Find(blue, 1);
    });
    // Growing did not make Fill run its function a second time, so places handed out before the
    // growth stay valid.
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(&atlas.texture(), before);
    EXPECT_EQ(atlas.texture().size(), IVec2(64, 64));
    EXPECT_EQ(again, redPlace);
    ASSERT_EQ(bluePlace.size, Vec2(40, 30));
    const IVec2 inBlue(bluePlace.center());
    Bitmap pixels = AtlasPixels(atlas);
    EXPECT_EQ(pixels.At(inRed.x, inRed.y), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(pixels.At(inBlue.x, inBlue.y), (Color32{0, 0, 255, 255}));

    // At its full height, it is emptied for what does not fit.
    Rect greenPlace;
    // At 50 by 50 the green picture fits neither beside nor above the red one, even in all 64
    // rows.
    atlas.Fill([&] { greenPlace = atlas.Find(green, 1); });
    EXPECT_EQ(atlas.texture().size(), IVec2(64, 64));
    ASSERT_EQ(greenPlace.size, Vec2(50, 50));
    pixels = AtlasPixels(atlas);
    const IVec2 inGreen(greenPlace.center());
    EXPECT_EQ(pixels.At(inGreen.x, inGreen.y), (Color32{0, 255, 0, 255}));
}

// Storage is cleared only as far as pictures come, so what an emptied atlas held may linger below them, but never
// where drawing with them can reach, and not at all once its smaller copies are made from the whole.
DRAWING_TEST(CanvasDrawing, AnEmptiedAtlasIsClearWhereverItsPicturesAreSampled) {
    Atlas atlas({256, 256});
    // Side by side the two need 260 of the 256 columns, so asking for the blue one empties the
    // atlas.
    const Sprite red(Bitmap({200, 200}, Color32{255, 0, 0, 255})), blue(Bitmap({60, 70}, Color32{0, 0, 255, 255}));
    atlas.Fill([&] { atlas.Find(red, 1); });
    ASSERT_EQ(AtlasPixels(atlas).At(100, 150), (Color32{255, 0, 0, 255}));
    Rect place;
    atlas.Fill([&] { place = atlas.Find(blue, 1); });
    ASSERT_EQ(atlas.texture().size(), IVec2(256, 256));
    Bitmap pixels = AtlasPixels(atlas);
    const IVec2 min(place.min), max(place.max());
    // Goes one pixel beyond the picture on all sides, because smooth sampling at its edge mixes in
    // the neighbouring texel. The upper bound is inclusive since max is already the first pixel
    // outside.
    for (int y = min.y - 1; y <= max.y; ++y) {
        for (int x = min.x - 1; x <= max.x; ++x) {
            const bool inside = x >= min.x && x < max.x && y >= min.y && y < max.y;
            const Color32 expected = inside ? Color32{0, 0, 255, 255} : Color32{0, 0, 0, 0};
            ASSERT_EQ(pixels.At(x, y), expected) << x << ", " << y;
        }
    }
    // Has to come before the pixels are read: binding for scaled use makes the smaller copies, and
    // by then the leftovers of the red picture must be gone from the full-size level too.
    atlas.texture().Bind(Texture::Sampling::Scaled);
    pixels = AtlasPixels(atlas);
    for (int y = max.y + 1; y < 200; y += 7) EXPECT_EQ(pixels.At(100, y), (Color32{0, 0, 0, 0})) << y;
}

// One colour, painted once and kept packed, as the vehicle pictures are.
class Swatch final : public Texture {
public:
    Swatch(Color32 color, IVec2 size) : Texture(size, Kept::Packed), color(color) {}
    Color32 color;
    // Mutable because Paint is const and still has to count its calls.
    mutable int paints = 0;

private:
    Bitmap Paint() const override {
        ++paints;
        return Bitmap(size(), color);
    }
};

DRAWING_TEST(CanvasDrawing, PackedPicturesAreInTheFrameThatFirstAsksForThemAndArePaintedOnce) {
    const auto swatches = [](int count) {
        std::vector<std::unique_ptr<Swatch>> made(count);
        for (int i = 0; i < count; ++i)
            made[i] = std::make_unique<Swatch>(Color32{static_cast<std::uint8_t>(40 * i), 0, 255, 255}, IVec2(40));
        return made;
    };
    // In an atlas with room, and in one that has to grow for them.
    for (const IVec2& atlasSize : {IVec2(256), IVec2(64)}) {
        Atlas atlas(atlasSize);
        const auto shown = swatches(6);
        // The last is painted where it is first asked for; the others were painted before, and are unpacked.
        for (int i = 0; i < 5; ++i) shown[i]->Prepare();
        std::vector<Rect> places(shown.size());
        int draws = 0;
        const auto draw = [&] {
            atlas.Fill([&] {
                ++draws;
                // Odd swatches are asked for at half size, so the six cover 3 * 1600 + 3 * 400 =
                // 6000 pixels, more than the 4096 of the small atlas.
                for (size_t i = 0; i < shown.size(); ++i) places[i] = atlas.Find(*shown[i], i % 2 ? 0.5f : 1);
            });
        };
        draw();
        const Bitmap pixels = AtlasPixels(atlas);
        for (size_t i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(places[i].size, Vec2(i % 2 ? 20 : 40));
            const IVec2 inside(places[i].center());
            EXPECT_EQ(pixels.At(inside.x, inside.y).r, shown[i]->color.r);
            // Neither preparing a swatch beforehand nor the growth of the atlas may paint it
            // again.
            EXPECT_EQ(shown[i]->paints, 1);
        }
        draws = 0;
        draw();
        // With all the pictures in place, Fill has no reason to repeat its function.
        EXPECT_EQ(draws, 1);
    }
}

DRAWING_TEST(CanvasDrawing, LatinLettersAreMadeReadyFromTheSecondFrameOn) {
    Show("");
    EXPECT_FALSE(Service<Font>().Find('!').painted);
    // From ! to ~ there are 94 characters and as many frames, so one letter made ready per frame
    // is enough. Show has already drawn the first frame, after which none was expected yet.
    for (int frame = 0; frame < '~' - '!' + 1; ++frame) Draw();
    std::u32string unready;
    for (char32_t letter = '!'; letter <= '~'; ++letter)
        if (!Service<Font>().Find(letter).painted) unready += letter;
    EXPECT_TRUE(unready.empty()) << unready.size() << " are not";
}

DRAWING_TEST(CanvasDrawing, WholeWindowIsOneDrawCall) {
    Draw();
    // Measured without the window, so that the difference below is the window's share alone.
    const int world = graphics.stats().drawCalls;
    game.Spawn(R"({"template": "@UI/SampleWindow"})");
    Draw();
    EXPECT_EQ(graphics.stats().drawCalls, world + 1);
}

DRAWING_TEST(CanvasDrawing, TheWarmUpDrawsASampleOfWorldLetteringThatLeavesItLookingTheSame) {
    Service<CanvasSystem>();
    game.Spawn(R"({"Camera": {}})");
    game.Spawn(R"({"children": [{"position": [-3, 0, 10], "Text3D": {"text": "80", "fontSize": 5, "color": "#ff0000",
        "outline": 0.1, "outlineColor": "#0000ff"}, "repeat": {"count": 2, "step": [6, 0, 0]}}]})");
    EXPECT_FALSE(Service<Font>().Find('0').painted);
    // WarmUp does its work in portions and returns true while more remains. The digit is painted
    // afterwards although no frame has been drawn.
    while (graphics.WarmUp()) {
    }
    EXPECT_TRUE(Service<Font>().Find('0').painted);
    Draw();
    const Bitmap warmed = picture;
    EXPECT_GT(Count("red"), 1000);

    // A second renderer that was not warmed up draws the same scene, so equal pixels show that
    // warming up left no mark on the picture.
    Graphics cold;
    cold.Draw();
    EXPECT_TRUE(std::ranges::equal(cold.Capture().pixels(), warmed.pixels()));
}

DRAWING_TEST(CanvasDrawing, WorldTextIsOneCallFoggedAndHiddenByWhatIsInFront) {
    game.Spawn(R"({"Camera": {}})");
    Draw();
    const int empty = graphics.stats().drawCalls;
    game.Spawn(R"({"children": [{"position": [-3, 0, 10], "Text3D": {"text": "8", "fontSize": 5, "color": "#ff0000"},
                                 "repeat": {"count": 2, "step": [6, 0, 0]}}]})");
    Draw();
    EXPECT_EQ(graphics.stats().drawCalls, empty + 1);
    const int both = Count("red");
    EXPECT_GT(both, 1000);

    // Stands at z 9, in front of the left copy at z 10, and hides it while the right one stays
    // visible, so half the red remains.
    game.Spawn(R"({"position": [-3, 0, 9], "scale": [5, 6, 0.1], "MeshRenderer": {"mesh": "@Meshes/Cube"}})");
    Draw();
    EXPECT_NEAR(Count("red"), both / 2.0, 30);
    RenderSettings::Current().fogStart = 0;
    // At a depth of 10 the text is about nine tenths of the way into the fog, too far for any
    // pixel to read as red.
    RenderSettings::Current().fogEnd = 11;
    Draw();
    EXPECT_EQ(Count("red"), 0);
}

// The lettering's atlas keeps only how far each texel is from a glyph's edge: near, and far enough away that it is
// read from the smaller levels, a letter is cut out of its box, with its holes left open.
DRAWING_TEST(CanvasDrawing, WorldLettersAreCutFromTheirGlyphsNearAndFar) {
    game.Spawn(R"({"Camera": {}})");
    for (const float distance : {10.f, 30.f}) {
        SceneObject& label = game.Spawn(fmt::format(
            R"({{"position": [0, 0, {}], "Text3D": {{"text": "8", "fontSize": 5, "color": "#ff0000"}}}})", distance));
        Draw();
        // Start beyond both ends, so the first red pixel sets both corners. If there is none, high
        // stays below low and the assertion after the loop stops the test.
        IVec2 low(200), high(-1);
        for (int i = 0; i < 200 * 200; ++i) {
            if (At(i % 200, i / 200) != "red") continue;
            low = glm::min(low, IVec2(i % 200, i / 200));
            high = glm::max(high, IVec2(i % 200, i / 200));
        }
        SCOPED_TRACE(fmt::format("at {} m", distance));
        ASSERT_GE(high.x, low.x);
        // Both corners are inside the letter, hence the 1: columns 10 to 14 are 5 wide.
        const IVec2 box = high - low + 1;
        EXPECT_GT(box.y, distance < 20 ? 40 : 15);
        const int red = Count("red");
        EXPECT_GT(red, box.x * box.y / 4);
        // A letter drawn as its whole box would be red all over. Multiplying before dividing keeps
        // the share of 17/20 from being cut to zero in whole numbers.
        EXPECT_LT(red, box.x * box.y * 17 / 20);
        // The upper hole of the 8, on its middle column.
        const int middle = (low.x + high.x) / 2;
        int changes = 0;
        for (int y = low.y; y < high.y; ++y) changes += (At(middle, y) == "red") != (At(middle, y + 1) == "red");
        // Going up the column passes stroke, hole, stroke, hole, stroke, which makes four changes.
        // A filled hole would remove two.
        EXPECT_GE(changes, 4);
        // Otherwise the nearer letter would still be in the picture when the farther one is
        // measured.
        Destroy(&label);
    }
}

}  // namespace
}  // namespace engine
