/*
 * Checks the picture drawn of a vehicle for use as an icon: on a canvas, loaded with a rung, and
 * with no Graphics to draw it. The first two open an offscreen window and add Graphics before
 * anything asks for the icon, then judge the picture by counting pixels.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/assets/Content.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/input/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderWorld.h"
#include "gameplay/ladder/VehicleMode.h"
#include "support/engine/TestEngine.h"

namespace rollcall {
namespace {

TEST(VehicleIcon, IsThereInTheFirstFrameThatShowsItAndLeavesNothingBehind) {
    engine::Window window({.offscreen = true});
    test::TestEngine game;
    RegisterGameTypes(engine::Service<engine::TypeRegistry>());
    auto& graphics = game.engine.Add<engine::Graphics>();
    game.Spawn(R"({"Canvas": {}, "children": [
        {"Image": {"sprite": {"type": "VehicleIcon", "vehicle": "@Vehicles/Car"}}}]})");
    // A single frame, so an icon that came a frame late would be absent from the capture.
    game.Step();

    graphics.Draw();
    const engine::Bitmap frame = graphics.Capture();
    const auto isBodywork = [](engine::Color32 pixel) { return pixel.r > 150 && pixel.g < 100; };
    EXPECT_GT(std::ranges::count_if(frame.pixels(), isBodywork), 5000);
    // Whatever was set up to take the picture must be gone from the world that the game itself
    // draws.
    EXPECT_TRUE(engine::Service<engine::RenderWorld>().renderers().empty());
}

TEST(VehicleIcon, ShowsTheVehicleInItsColoursOnAClearGround) {
    engine::Window window({.offscreen = true});
    test::TestEngine game;
    RegisterGameTypes(engine::Service<engine::TypeRegistry>());
    game.engine.Add<engine::Graphics>();
    const engine::Bitmap icon = engine::Content::Load<VehicleMode>("Rungs/3").main.icon->pixels();
    ASSERT_EQ(icon.size(), engine::IVec2(256, 256));

    // The car's body is #f5403a and its cabin #ffcb1f, lit and shaded; the picture is premultiplied.
    const auto count = [&](auto&& looks) { return std::ranges::count_if(icon.pixels(), looks); };
    // Body and cabin cannot both claim a pixel: green is below half of red in one, above it in the
    // other. For #f5403a that is 64 < 122, for #ffcb1f 203 > 127.
    const auto opaque = [](engine::Color32 c) { return c.a == 255; };
    const auto body = [](engine::Color32 c) { return c.a == 255 && c.r > 120 && c.g < c.r / 2 && c.b < c.r / 2; };
    const auto cabin = [](engine::Color32 c) { return c.a == 255 && c.r > 120 && c.g > c.r / 2 && c.b < c.g / 2; };
    // Of 65536 pixels, more than 3276 must be body and more than 655 cabin.
    const int all = icon.size().x * icon.size().y;
    EXPECT_GT(count(body), all / 20);
    EXPECT_GT(count(cabin), all / 100);
    // Framed with a margin: clear in every corner, and the vehicle covers the middle.
    const int last = icon.size().x - 1;
    for (const engine::IVec2& corner :
         {engine::IVec2(0, 0), engine::IVec2(last, 0), engine::IVec2(0, last), engine::IVec2(last)})
        EXPECT_EQ(icon.At(corner.x, corner.y).a, 0) << corner.x << "," << corner.y;
    EXPECT_EQ(icon.At(128, 128).a, 255);
    EXPECT_GT(count(opaque), all / 5);
    EXPECT_LT(count(opaque), all * 4 / 5);
}

// Without Graphics the icon still has a bitmap of its full size, with alpha 0 throughout, so code
// that reads its size or pixels keeps working.
TEST(VehicleIcon, IsBlankWithoutARenderer) {
    test::TestEngine game;
    RegisterGameTypes(engine::Service<engine::TypeRegistry>());
    const engine::Texture& icon = *engine::Content::Load<VehicleMode>("Rungs/1").main.icon;
    EXPECT_EQ(icon.bitmap().size(), icon.size());
    EXPECT_TRUE(std::ranges::all_of(icon.bitmap().pixels(), [](engine::Color32 c) { return c.a == 0; }));
}

}  // namespace
}  // namespace rollcall
