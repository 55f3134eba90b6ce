/*
 * Boots the whole app one frame at a time and records what the loading screen shows until it
 * leaves, then judges the recorded sequence as a whole. HalfFullBar runs before boot and changes
 * the screen's content, so a bar that nobody resets would start at 0.5 and fail the check for a
 * first value of 0.
 */
#include <gmock/gmock.h>

#include "app/App.h"
#include "engine/assets/Content.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Json.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "framework/levels/LevelManager.h"
#include "loading/LoadGameScene.h"
#include "support/engine/TestEngine.h"

namespace rollcall {
namespace {

using engine::Json;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::Eq;
using testing::Le;

// The loading screen with its bar authored as half full, so that a bar left as it was authored shows.
void HalfFullBar() {
    const std::string path = "UI/Loading";
    Json screen = Json::Parse(engine::Content::Read(path).value());
    Json children = Json::Array();
    // The loop edits copies, so a change reaches the screen only through the new array that
    // replaces the old one below.
    for (Json child : screen["children"].items()) {
        if (child.Find("name") && child["name"].string() == "Progress")
            child.Set("Slider", Json::Object({{"value", 0.5}}));
        children.Append(std::move(child));
    }
    screen.Set("children", std::move(children));
    engine::Content::Put(path, screen.Dump());
}

struct LoadingFrame {
    float bar;
    bool levelStarted, shown;
};

TEST(Loading, TheBarFollowsTheLoadAndTheScreenStaysUntilTheFirstLevelStands) {
    test::LogRecorder log;
    const test::TempDir dataDir;
    App app({.dataDir = dataDir.path(), .contentRoots = {test::SourceDir() / "content"}, .beforeBoot = HalfFullBar});
    std::vector<LoadingFrame> frames;
    // At 60 steps a second this allows ten seconds of game time.
    constexpr int MostFrames = 600;
    for (int frame = 0; frame < MostFrames; ++frame) {
        app.Step(1.0f / 60);
        const engine::Scene* loading = engine::Scenes::Find("Loading");
        const LoadGameScene* screen = loading ? loading->FindComponent<LoadGameScene>() : nullptr;
        // The loop ends once the scene or its component is gone, so the last recorded frame is the
        // last one on which the screen stood.
        if (!screen) break;
        // The level manager is asked for its instance only after initialized() holds. A screen
        // that has begun to fade counts as not shown, because its alpha must be exactly 1.
        frames.push_back({
            .bar = screen->transform().Find("Progress")->object().GetComponent<engine::Slider>()->value(),
            .levelStarted = LevelManager::initialized() && LevelManager::instance().started(),
            .shown = screen->GetComponent<engine::CanvasGroup>()->alpha() == 1,
        });
    }
    ASSERT_FALSE(frames.empty());
    ASSERT_LT(frames.size(), MostFrames) << "the loading screen never left";

    std::vector<float> bars;
    bool fullBeforeTheLevel = false;
    for (const LoadingFrame& now : frames) {
        // Repeated values are dropped, so 0, 0, 0.9, 0.9, 1 is kept as 0, 0.9, 1.
        if (bars.empty() || bars.back() != now.bar) bars.push_back(now.bar);
        if (now.bar == 1 && !now.levelStarted) fullBeforeTheLevel = true;
        // Fading is allowed only on frames where the level has started.
        EXPECT_TRUE(now.shown || now.levelStarted) << "the screen went before the level stood";
    }
    EXPECT_EQ(bars.front(), 0);
    EXPECT_TRUE(std::ranges::is_sorted(bars));
    // The bar may creep up to 0.9 and then jump to 1; a value such as 0.95 fails.
    EXPECT_THAT(bars, Each(AnyOf(Le(0.9f), Eq(1.0f))));
    EXPECT_THAT(bars, Contains(0.9f));
    EXPECT_TRUE(fullBeforeTheLevel);
    EXPECT_TRUE(frames.back().levelStarted);
    EXPECT_EQ(frames.back().bar, 1);
}

}  // namespace
}  // namespace rollcall
