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
    game.Step();

    graphics.Draw();
    const engine::Bitmap frame = graphics.Capture();
    const auto isBodywork = [](engine::Color32 pixel) { return pixel.r > 150 && pixel.g < 100; };
    EXPECT_GT(std::ranges::count_if(frame.pixels(), isBodywork), 5000);
    EXPECT_TRUE(engine::Service<engine::RenderWorld>().renderers().empty());
}

TEST(VehicleIcon, IsBlankWithoutARenderer) {
    test::TestEngine game;
    RegisterGameTypes(engine::Service<engine::TypeRegistry>());
    const engine::Texture& icon = *engine::Content::Load<VehicleMode>("Rungs/1").main.icon;
    EXPECT_EQ(icon.bitmap().size(), icon.size());
}

}  // namespace
}  // namespace rollcall
