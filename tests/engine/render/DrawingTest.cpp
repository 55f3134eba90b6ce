/*
 * Draws small scenes into an offscreen window, reads the pixels back and compares them with
 * colours worked out by hand. A test places meshes through the shared fixture, then asks for the
 * colour at a point in the world or for the cost of a picture; both draw anew, so they show
 * changes made just before. Places are turned into pixels by the same camera that draws. Later
 * tests read whole pictures, to count blended pixels along edges, and the levels of a texture.
 */
#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/animation/Rig.h"
#include "engine/animation/RigRenderer.h"
#include "engine/assets/Content.h"
#include "engine/core/Screen.h"
#include "engine/input/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"
#include "engine/render/internal/DrawList.h"
#include "support/engine/Drawing.h"
#include "support/engine/TestEngine.h"

namespace engine {
namespace {

constexpr Color32 Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255}, White{255, 255, 255}, Black{0, 0, 0};

// Compares in int, where the difference of two bytes can be negative without wrapping. The
// tolerance of 4 in any channel absorbs rounding; the message gives the colour that was seen.
testing::AssertionResult Looks(Color32 seen, Color32 wanted) {
    const glm::ivec4 off =
        glm::abs(glm::ivec4(seen.r, seen.g, seen.b, seen.a) - glm::ivec4(wanted.r, wanted.g, wanted.b, wanted.a));
    if (std::max({off.r, off.g, off.b, off.a}) <= 4) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("it is {} {} {} {}", seen.r, seen.g, seen.b, seen.a);
}

// A camera ten units behind the origin, a black world, and a material that shows plain colours.
class WorldDrawing : public test::Drawing {
protected:
    WorldDrawing() {
        Screen::setSize({200, 200});
        Content::Put("Flat", R"({"type": "Material", "glow": 1})");
        Content::Put("Night", R"({"type": "Sky", "color": "#000000"})");
        // Sky and fog are both black, so a pixel that nothing covers reads as Black.
        RenderSettings::Current() = {.fogColor = Color::Black(), .skybox = &Content::Load<Sky>("Night")};
    }

    // The fields are pasted in after a comma, so they must hold at least one JSON member; an empty
    // string would leave the comma dangling. The position is set after spawning.
    MeshRenderer& Place(std::string_view mesh, Vec3 at, std::string_view fields, std::string_view material = "Flat") {
        SceneObject& object = test.Spawn(fmt::format(
            R"({{"MeshRenderer": {{"mesh": "@Meshes/{}", "material": "@{}", {}}}}})", mesh, material, fields));
        object.transform().setPosition(at);
        return *object.GetComponent<MeshRenderer>();
    }

    // The point has to lie within the picture, and whatever is nearest the camera along that line
    // gives the colour, not necessarily a thing at the point itself.
    Color32 ColorAt(Vec3 world) {
        graphics.Draw();
        const IVec2 pixel(camera.WorldToScreenPoint(world));
        return graphics.Capture().At(pixel.x, pixel.y);
    }

    gl::DrawStats Cost() {
        graphics.Draw();
        return graphics.stats();
    }

    // Members are built in this order, before the constructor's body: the window first, then the
    // engine, then the graphics added to it and the camera spawned in it. Moving one above
    // something it uses would break that; they are destroyed in reverse.
    Window window{{.offscreen = true}};
    test::TestEngine test;
    Graphics& graphics = test.engine.Add<Graphics>();
    Camera& camera = *test.Spawn(R"({"position": [0, 0, -10], "Camera": {}})").GetComponent<Camera>();
};

DRAWING_TEST(WorldDrawing, ThingsShowWhereTheCameraSaysAndHideWhatIsBehind) {
    Place("Cube", {3, 2, 0}, R"("color": "#ff0000")");
    Place("Sphere", {-3, -2, 0}, R"("color": "#00ff00")");
    Place("Quad", {0, 0, 2}, R"("color": "#0000ff", "size": [9, 9, 1])");
    // The second size changes the proportions too, so the picture and the camera's conversion must
    // both follow the screen.
    for (const IVec2& size : {IVec2(200, 200), IVec2(330, 150)}) {
        Screen::setSize(size);
        EXPECT_TRUE(Looks(ColorAt({3, 2, 0}), Red));
        EXPECT_TRUE(Looks(ColorAt({-3, -2, 0}), Green));
        EXPECT_TRUE(Looks(ColorAt({-3, 2, 0}), Blue));
        // The quad is 12 units from the camera, so its half height of 4.5 appears as 4.5 x 10 / 12
        // = 3.75 at the depth of the origin. Height 5 is clear of it.
        EXPECT_TRUE(Looks(ColorAt({0, 5, 0}), Black));
    }
}

DRAWING_TEST(WorldDrawing, WhatLoomsFadesNearTheCameraAndFurtherOutWhenTheCameraStepsBack) {
    Content::Put("Looming", R"({"type": "Material", "glow": 1, "fadeDistance": 11})");
    Place("Quad", {0, 0, 0}, R"("color": "#ff0000", "size": [4, 4, 1])", "Looming");
    // Ten units away, one inside its fade distance of eleven: a third of the way in over the fade's three units.
    EXPECT_TRUE(Looks(ColorAt({}), {170, 0, 0}));
    // The fade now begins at 11 - 1 = 10, just where the quad stands, so it is untouched.
    camera.setFadeShift(-1);
    EXPECT_TRUE(Looks(ColorAt({}), Red));
    // The fade begins at 13, and ten units is all three units into it: nothing is left of the
    // quad.
    camera.setFadeShift(2);
    EXPECT_TRUE(Looks(ColorAt({}), Black));
}

DRAWING_TEST(WorldDrawing, APropertyBlockCoversTheSharedColourUntilItIsEmptied) {
    MeshRenderer& first = Place("Cube", {-2, 0, 0}, R"("shadow": false)");
    Place("Cube", {2, 0, 0}, R"("shadow": false)");
    // Both cubes use one material. The block belongs to the first renderer alone and wins over the
    // change to the material on the next line.
    first.SetPropertyBlock(PropertyBlock().SetColor("_BaseColor", {1, 0, 0}));
    first.sharedMaterial()->SetColor("_BaseColor", {0, 0, 1});
    EXPECT_TRUE(Looks(ColorAt({-2, 0, 0}), Red));
    EXPECT_TRUE(Looks(ColorAt({2, 0, 0}), Blue));
    first.SetPropertyBlock({});
    EXPECT_TRUE(Looks(ColorAt({-2, 0, 0}), Blue));
}

DRAWING_TEST(WorldDrawing, FollowsWhatMovesIsSwitchedOffOrIsDestroyed) {
    MeshRenderer& red = Place("Cube", {-3, 0, 0}, R"("color": "#ff0000")");
    MeshRenderer& green = Place("Cube", {0, 0, 0}, R"("color": "#00ff00")");
    MeshRenderer& blue = Place("Cube", {3, 0, 0}, R"("color": "#0000ff")");
    // Draws once with everything in place, so that whatever the renderer keeps from one picture to
    // the next is there to go stale.
    graphics.Draw();
    red.object().SetActive(false);
    Destroy(&blue.object());
    green.transform().setPosition({0, 3, 0});
    // The destroyed cube is gone after this step.
    test.Step();
    for (const float x : {-3, 0, 3}) EXPECT_TRUE(Looks(ColorAt({x, 0, 0}), Black));
    EXPECT_TRUE(Looks(ColorAt({0, 3, 0}), Green));
}

DRAWING_TEST(WorldDrawing, SeeThroughThingsBlendFromBackToFront) {
    Place("Quad", {0, 0, -1}, R"("color": "#ff000080")");
    Place("Quad", {0, 0, 0}, R"("color": "#00ff0080")");
    Place("Quad", {0, 0, 1}, R"("color": "#0000ff")");
    // Over blue, half green gives (0, 128, 128), and half red over that gives (128, 64, 64). The
    // quads are placed front to back, so drawing them in that order would end up mostly green.
    EXPECT_TRUE(Looks(ColorAt({}), {128, 64, 64}));

    Content::Put("Light", R"({"type": "Material", "glow": 1, "additive": true})");
    // Additive, so it covers nothing: 64 is added to green and to blue.
    Place("Quad", {0, 0, -2}, R"("color": "#004040")", "Light");
    EXPECT_TRUE(Looks(ColorAt({}), {128, 128, 128}));
}

DRAWING_TEST(WorldDrawing, TheSunLightsTopsMoreThanUndersidesEvenOnAMirroredShape) {
    Content::Put("Matt", R"({"type": "Material", "gloss": 0, "color": "#808080"})");
    MeshRenderer& ball = Place("Sphere", {}, R"("size": [6, 6, 6])", "Matt");
    const Color32 top = ColorAt({0, 2.4f, 0});
    const Color32 middle = ColorAt({});
    EXPECT_GT(top.r, ColorAt({0, -2.4f, 0}).r + 30);
    // A negative scale reverses the winding of the triangles. If that were not allowed for, the
    // ball would show its inside or be lit from the wrong side.
    ball.transform().setLocalScale({-1, 1, 1});
    EXPECT_TRUE(Looks(ColorAt({0, 2.4f, 0}), top));
    EXPECT_TRUE(Looks(ColorAt({}), middle));
}

DRAWING_TEST(WorldDrawing, FogIsLinearAndTheSkyRisesOutOfIt) {
    // Changes the loaded sky in place; the settings already point at this same object.
    Content::Load<Sky>("Night").color = {0, 1, 0};
    RenderSettings& settings = RenderSettings::Current();
    settings.fogColor = {0, 0, 1};
    settings.fogStart = 10;
    settings.fogEnd = 30;
    Place("Quad", {0, -3, 10}, R"("color": "#ff0000", "size": [2, 2, 1])");
    // The quad is 20 units ahead of the camera, halfway between fog start and end, so half its red
    // has turned to fog.
    EXPECT_TRUE(Looks(ColorAt({0, -3, 10}), {128, 0, 128}));
    EXPECT_TRUE(Looks(ColorAt({0, -5, 0}), Blue));
    EXPECT_TRUE(Looks(ColorAt({0, 5, 0}), Green));
}

DRAWING_TEST(WorldDrawing, ColoursShareADrawCallAndWhatIsUnseenCostsNothing) {
    const gl::DrawStats empty = Cost();
    // The digits run from 0 to 8, giving nine valid colours from #000000 to #800000 that must
    // still fit in one draw call.
    for (int i = 0; i < 9; ++i) Place("Cube", {i - 4, 0, 0}, fmt::format(R"("color": "#{}00000")", i));
    // Behind the camera, off to the right, below the view and too far ahead. None may add a call
    // or a triangle.
    for (const Vec3& unseen : {Vec3(0, 0, -20), Vec3(30, 0, 0), Vec3(0, -30, 0), Vec3(0, 0, 300)})
        Place("Sphere", unseen, R"("color": "#ffffff")");
    EXPECT_EQ(Cost().drawCalls, empty.drawCalls + 1);
    EXPECT_EQ(Cost().triangles, empty.triangles + 9 * 12);
}

DRAWING_TEST(WorldDrawing, DistantShapesAreCoarser) {
    MeshRenderer& ball = Place("Sphere", {}, R"("size": [4, 4, 4])");
    const int near = Cost().triangles;
    ball.transform().setPosition({0, 0, 90});
    // Multiplied instead of divided, so integer division cannot round the comparison: at 100 units
    // the picture must cost less than a fifth of what it does at 10.
    EXPECT_LT(Cost().triangles * 5, near);
}

DRAWING_TEST(WorldDrawing, AWorldMappedTextureTilesByPlaceNotByPiece) {
    Content::Put("Halves.svg", R"(<svg width="32" height="32"><rect width="32" height="32" fill="#00f"/>
                                  <rect width="32" height="16" fill="#f00"/></svg>)");
    Content::Put("Ground", R"({"type": "Material", "glow": 1, "texture": "@Halves.svg", "worldMapped": true,
                               "tiling": [0.25, 0.25]})");
    Place("Quad", {-2, 0, 0}, R"("size": [2, 8, 1])", "Ground");
    // Its size and centre differ from the first quad's, yet the stripes must line up: a tiling of
    // 0.25 repeats every 4 units of the world. Height 1 is a quarter up the picture, in the blue
    // half, and 3 is three quarters up, in the red. Height -1 wraps round to the same place as 3.
    Place("Quad", {2, 2.3f, 0}, R"("size": [2, 3.4, 1])", "Ground");
    for (const float x : {-2, 2}) {
        EXPECT_TRUE(Looks(ColorAt({x, 1, 0}), Blue));
        EXPECT_TRUE(Looks(ColorAt({x, 3, 0}), Red));
    }
    EXPECT_TRUE(Looks(ColorAt({-2, -1, 0}), Red));

    Texture& texture = Content::Load<Texture>("Halves.svg");
    // Rows count from the bottom here: writing from row 16 upwards replaces the red half and
    // leaves the blue one.
    texture.Write(Bitmap({32, 16}, Green), {0, 16});
    EXPECT_TRUE(Looks(ColorAt({2, 3, 0}), Green));
    EXPECT_TRUE(Looks(ColorAt({2, 1, 0}), Blue));
}

// Of the texture bound to the first unit.
Bitmap ReadLevel(int level, IVec2 size) {
    // Asks for the binding of the active texture unit, so the texture must have been bound just
    // before.
    GLint texture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    GLuint frame = 0;
    glGenFramebuffers(1, &frame);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    // A texture's level cannot be read directly in GLES, so it is attached to a temporary
    // framebuffer and read from there.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, static_cast<GLuint>(texture), level);
    Bitmap read(size);
    // The size must be that of the level. Rows of four-byte pixels always meet the default row
    // alignment, so no padding can run past the bitmap.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, read.pixels().data());
    // Goes back to the default framebuffer, not to whichever one was bound before.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &frame);
    return read;
}

DRAWING_TEST(WorldDrawing, EachSmallerLevelOfATextureIsTheMeanOfTheOneAbove) {
    // Odd on both sides: a level drops the last row or column of the one above, as the driver's own would.
    Bitmap picture({5, 3});
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x)
            picture.At(x, y) = Color32{static_cast<std::uint8_t>(40 * x), static_cast<std::uint8_t>(100 * y), 60, 255};
    }
    Texture texture(picture);
    for (const bool again : {false, true}) {
        // Writing to an existing texture has to rebuild its smaller levels too, or they would
        // still show the first picture.
        if (again) texture.Write(Bitmap({5, 3}, Color32{200, 100, 20, 255}), {});
        texture.Bind(Texture::Sampling::Scaled);
        const Bitmap half = ReadLevel(1, {2, 1}), least = ReadLevel(2, {1, 1});
        // The first pixel averages columns 0 and 1 (0 and 40) and rows 0 and 1 (0 and 100), giving
        // 20 and 50. The second takes columns 2 and 3: 80 and 120 make 100. The last level
        // averages these two to 60; column 4 and row 2 go unused.
        const Color32 first = again ? Color32{200, 100, 20, 255} : Color32{20, 50, 60, 255};
        const Color32 second = again ? Color32{200, 100, 20, 255} : Color32{100, 50, 60, 255};
        EXPECT_TRUE(Looks(half.At(0, 0), first));
        EXPECT_TRUE(Looks(half.At(1, 0), second));
        EXPECT_TRUE(Looks(least.At(0, 0), again ? first : Color32{60, 50, 60, 255}));
    }
}

DRAWING_TEST(WorldDrawing, AShadowFallsOnTheNearestGroundAndACrowdsIsNoDarker) {
    // Looks down at 45 degrees from the side, so the sphere above the origin does not hide the
    // spot where its shadow falls.
    camera.transform().setPosition({0, 10, -10});
    camera.transform().setRotation(Math::LookRotation({0, -10, 10}));
    Place("Cube", {0, -1.5f, 0}, R"("size": [20, 1, 20])");
    // Its slope passes through the origin and through (0, -0.5, -2), both above the floor's top at
    // -1. The shadow must fall on the slope, not on the floor beneath.
    Place("Wedge", {}, R"("size": [4, 2, 8])");
    EXPECT_TRUE(Looks(ColorAt({}), White));

    Place("Sphere", {0, 3, 0}, R"("shadow": true)");
    const Color32 shade = ColorAt({});
    EXPECT_LT(shade.r, 210);
    EXPECT_TRUE(Looks(ColorAt({0, -0.5f, -2}), White));
    for (int i = 0; i < 20; ++i) Place("Sphere", {0, 3, 0}, R"("shadow": true)");
    // Twenty more spheres cast onto the same spot. Shadows that multiplied would turn it nearly
    // black.
    EXPECT_NEAR(ColorAt({}).r, shade.r, 20);
}

DRAWING_TEST(WorldDrawing, AStretchedCapsuleKeepsItsRoundEnds) {
    Place("Capsule", {}, R"("size": [2, 5, 2])");
    // With a radius of 1 and an end at height 5, round caps begin at 4, so the side is still
    // straight at 3.9 and 0.9 lies inside. Caps stretched along with the body would already curve
    // in here.
    EXPECT_TRUE(Looks(ColorAt({0.9f, 3.9f, 0}), White));
    EXPECT_TRUE(Looks(ColorAt({0, 4.85f, 0}), White));
    EXPECT_TRUE(Looks(ColorAt({0, 5.4f, 0}), Black));
}

DRAWING_TEST(WorldDrawing, SlantedEdgesAreSmoothed) {
    Place("Quad", {}, R"("size": [5, 5, 1])").transform().setEulerAngles({0, 0, 20});
    graphics.Draw();
    const Bitmap picture = graphics.Capture();
    // White on black without smoothing has no shades between, so the count would be 0.
    EXPECT_GT(std::ranges::count_if(picture.pixels(), [](Color32 c) { return c.r > 40 && c.r < 215; }), 100);
}

// Counts the rows near the middle of a fold whose pixels across it take in a shade between those of its two faces,
// which only the edge smoothing makes: each face is one flat colour.
int SmoothedRowsAt(const Bitmap& picture, IVec2 fold) {
    // Looks at nine rows, from six pixels left of the fold to six right of it, so the fold must
    // lie at least that far inside the picture.
    int smoothed = 0;
    for (int y = fold.y - 4; y <= fold.y + 4; ++y) {
        const int left = picture.At(fold.x - 6, y).g, right = picture.At(fold.x + 6, y).g;
        // Where both sides look alike there is no shade between them to find, so the row does not
        // count.
        if (std::abs(left - right) < 30) continue;
        for (int x = fold.x - 5; x <= fold.x + 5; ++x) {
            const int shade = picture.At(x, y).g;
            // The margin of 6 keeps slight unevenness within a face from passing for smoothing.
            if (shade > std::min(left, right) + 6 && shade < std::max(left, right) - 6) {
                ++smoothed;
                break;
            }
        }
    }
    return smoothed;
}

DRAWING_TEST(WorldDrawing, AFoldIsSmoothedWhereBothItsFacesCanBeSeen) {
    // The sun comes from the side, so the two faces at the fold get different shades. With equal
    // ones no row could count.
    Content::Put("Side", R"({"type": "Sky", "color": "#000000", "sunDirection": [1, 0.3, 0]})");
    RenderSettings::Current().skybox = &Content::Load<Sky>("Side");
    Content::Put("Matt", R"({"type": "Material", "gloss": 0, "color": "#c0c0c0"})");
    Content::Put("Lining", R"({"type": "Material", "gloss": 0, "color": "#c0c0c0", "doubleSided": true})");
    // Tilted, so that an upright fold runs aslant across the pixels.
    camera.transform().setEulerAngles({0, 0, 20});
    // Turned by 45 degrees, a box has an upright fold nearest the camera: from outside, between two faces that look
    // towards it; from inside, between two whose inner sides show while their faces look away. Seen from outside it is
    // off to one side, so that the fold at its back is not marked in the same place.
    // The fold is half the box's diagonal nearer or farther than its middle.
    for (const auto& [material, center, size, farther] :
         {std::tuple("Matt", Vec3(2, 0, 0), 5.0f, -1.0f), std::tuple("Lining", Vec3(0, 0, -10), 12.0f, 1.0f)}) {
        MeshRenderer& box = Place("Cube", center, R"("shadow": false)", material);
        box.transform().setEulerAngles({0, 45, 0});
        box.transform().setLocalScale(Vec3(size));
        // For the box of 5 that is 3.54 nearer than its centre; for the box of 12 around the
        // camera it is 8.49 ahead, at z = -1.51.
        const Vec3 fold = center + Vec3(0, 0, farther * size / std::sqrt(2.0f));
        graphics.Draw();
        const IVec2 pixel(camera.WorldToScreenPoint(fold));
        EXPECT_GE(SmoothedRowsAt(graphics.Capture(), pixel), 4) << material;
        // The first box has to be gone before the second is drawn, since it would stand in view
        // inside it.
        Destroy(&box.object());
        test.Step();
    }
}

// A stick-man's triangles have no edges of their own to mark, but their outline is smoothed all the same: on nothing,
// with no other edge anywhere near, and where the head stands before a wall whose edges lie far from it.
DRAWING_TEST(WorldDrawing, ACharactersOutlineIsSmoothed) {
    SceneObject& man = test.Spawn(R"({"template": "@Characters/Stickman", "rotation": [0, 180, 0],
                                      "RigRenderer": {"material": "@Flat", "color": "#ffffff"}})");
    test.Step();
    const Rig& rig = *man.GetComponent<Rig>();
    const Vec3 head = rig.BonePosition(HumanBone::Head);
    // The posture gives the radius in the rig's own units, so it is scaled to find the rim in the
    // world.
    const float radius = rig.posture()[HumanBone::Head].radius * man.transform().worldScale().x;
    camera.transform().setPosition(head - Vec3(0, 0, 1.5f));
    // Upper left, where the outline runs aslant across the pixels.
    const Vec3 rim = head + Vec3(-1, 1, 0) * radius / std::sqrt(2.0f);
    // The case without a wall comes first because the wall, once placed, stays.
    for (const bool wall : {false, true}) {
        if (wall) Place("Cube", head + Vec3(0, 0, 3), R"("size": [20, 20, 1], "color": "#404040", "shadow": false)");
        graphics.Draw();
        const IVec2 pixel(camera.WorldToScreenPoint(rim));
        EXPECT_GE(SmoothedRowsAt(graphics.Capture(), pixel), 4) << (wall ? "before a wall" : "on nothing");
    }
}

DRAWING_TEST(WorldDrawing, AVolumeTintsTheEdgesByItsWeight) {
    auto& volume = *test.Spawn(R"({"PostProcessVolume": {"color": "#ff0000"}})").GetComponent<PostProcessVolume>();
    // The middle of the corner pixel, at a depth of 5. Converted back by ColorAt, it gives pixel
    // (0, 0) again.
    const Vec3 corner = camera.ScreenToWorldPoint({0.5f, 0.5f, 5});
    // Until a weight is set the volume has no effect. At 0.5 the corner is half red, and the
    // middle of the picture stays clear.
    EXPECT_TRUE(Looks(ColorAt(corner), Black));
    volume.setWeight(0.5f);
    EXPECT_TRUE(Looks(ColorAt(corner), {128, 0, 0}));
    EXPECT_TRUE(Looks(ColorAt({}), Black));
}

DRAWING_TEST(WorldDrawing, APortraitFramesItsSubjectAloneOnNothing) {
    // Encloses the ball completely, so a portrait that drew the neighbours too would be all green.
    Place("Cube", {500, 0, 0}, R"("color": "#00ff00", "size": [50, 50, 50])");
    const MeshRenderer& ball = Place("Sphere", {500, 0, 0}, R"("color": "#ff0000")");
    const Bitmap picture = graphics.Portrait(ball.object(), {.size = {200, 100}, .margin = 0.1f});
    // A margin of 0.1 at both ends of the height of 100 leaves 80 for the ball: 10 to 90 down the
    // picture and 60 to 140 across. The points lie a few pixels to either side of that rim, and
    // outside it even alpha must be 0.
    for (const IVec2& in : {IVec2(100, 13), IVec2(100, 86), IVec2(63, 50), IVec2(136, 50)})
        EXPECT_TRUE(Looks(picture.At(in.x, in.y), Red));
    for (const IVec2& out : {IVec2(100, 7), IVec2(100, 92), IVec2(57, 50), IVec2(142, 50)})
        EXPECT_TRUE(Looks(picture.At(out.x, out.y), {0, 0, 0, 0}));
}

DRAWING_TEST(WorldDrawing, ARenderersOwnTrianglesLastOnePicture) {
    class Sail : public Renderer {
        // Must enclose the corners submitted below, since what lies outside the view is not drawn.
        Bounds bounds() const override { return {{}, Vec3(2)}; }
        void Submit(DrawList& list) const override {
            MeshData& mesh = list.Triangles(Content::Load<Material>("Flat"));
            for (const Vec3& corner : {Vec3(-2, -2, 0), Vec3(0, 2, 0), Vec3(2, -2, 0)}) {
                // Taken before the vertex is added, so it is that vertex's own index, even if the
                // list already holds others.
                mesh.indices.push_back(mesh.vertices.size());
                mesh.vertices.push_back({.position = corner, .color = Green});
            }
        }
    };
    Sail* sail = SceneObject::Create("Sail")->AddComponent<Sail>();
    EXPECT_TRUE(Looks(ColorAt({}), Green));
    // The triangle was handed over for the last picture. It must not linger in the next one, for
    // which the sail submits nothing.
    sail->setEnabled(false);
    EXPECT_TRUE(Looks(ColorAt({}), Black));
}

}  // namespace
}  // namespace engine
