/*
 * Checks which theme a level receives and how colour setters answer their controller. Themed
 * writes the settings and save for a game with numbered themes, and the game picks one while it
 * starts. The tests then read the result from the theme controller and from an applier bound in
 * the scene. The setter tests use a plain game and spawn or load their own objects.
 */
#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "engine/assets/Fields.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Error.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "framework/game/SmallGame.h"
#include "framework/themes/ColorSetters.h"
#include "framework/themes/LevelThemeController.h"

namespace rollcall {
namespace {

using test::SmallGame;

// The number tells which theme was picked; the counter tells whether this very copy was applied,
// and how often.
struct CountingTheme : QJTheme {
    void Describe(engine::Fields& f) override { f("number", number)("applied", applied); }
    void ApplyInternal() override { ++applied; }

    int number = 0;
    int applied = 0;
};

// Stays at -1 until a theme is applied, which no real index can be confused with.
struct Applier : engine::Injectable, ILevelThemeApplier {
    void Apply(int themeIndex) override { index = themeIndex; }

    int index = -1;
};

// Makes count themes numbered from 0, so a theme's number equals its place in the list. A count of
// 0 gives an empty list with themes still switched on. Doubled braces are literal ones to fmt.
test::SmallSetup Themed(int count, int step, int level) {
    std::string themes;
    for (int i = 0; i < count; ++i)
        themes += fmt::format(R"({}{{"type": "CountingTheme", "number": {}}})", i > 0 ? "," : "", i);
    return {
        .settings = fmt::format(R"({{"themes": {{"useThemes": true, "themes": [{}]}}}})", themes),
        .save = fmt::format(R"({{"Level": {}, "ConfigProperties": {{"_configs": {{"LevelThemesStep": {}}}}}}})", level,
                            step),
        .types = [](engine::TypeRegistry& types) { types.AddAs<CountingTheme>("CountingTheme"); },
        .scene = [](engine::Container& container) { container.Bind<Applier>(); },
    };
}

// Null if there is no theme or it is of another type, so check before reading a field where either
// can happen.
const CountingTheme* ThemeOf(const SmallGame& game) {
    return dynamic_cast<CountingTheme*>(game.Get<LevelThemeController>().theme());
}

TEST(Themes, TakeTurnsByLevelNumber) {
    struct Case {
        int step, level, theme;
    };
    // The expected numbers fit level / step rounded down, then wrapped into 0 to 3. Level 12 at
    // step 3 gives 4, which wraps to 0. Step 0 counts as 1, so level 6 gives 2. Level 5 at step -2
    // gives -2.5, down to -3, which wraps to 1.
    for (const auto [step, level, theme] :
         {Case{3, 2, 0}, Case{3, 3, 1}, Case{3, 12, 0}, Case{1, 7, 3}, Case{0, 6, 2}, Case{-2, 2, 3}, Case{-2, 5, 1}}) {
        SmallGame game(Themed(4, step, level));
        EXPECT_EQ(ThemeOf(game)->number, theme) << "step " << step << ", level " << level;
    }
}

TEST(Themes, ALevelsOwnThemeWinsAndEachLoadGetsAFreshCopy) {
    test::SmallSetup setup = Themed(4, 1, 2);
    setup.content["Small/One"] = R"({"Level": {}, "QJLevelFacade": {}, "LevelInstaller": {},
        "LevelTheme": {"theme": {"type": "CountingTheme", "number": 9}}})";
    SmallGame game(setup);
    // The first load has already applied the theme once. If the reload reused that copy, the count
    // below would be 2.
    game.level().Restart();
    game.AwaitReload();
    EXPECT_EQ(ThemeOf(game)->number, 9);
    EXPECT_EQ(ThemeOf(game)->applied, 1);
    // The applier still hears the index whose turn it is, level 2 at step 1, although the level's
    // own theme 9 is used.
    EXPECT_EQ(game.Get<Applier>().index, 2);
}

TEST(Themes, WithNoneNothingIsApplied) {
    SmallGame game(Themed(0, 3, 4));
    EXPECT_EQ(ThemeOf(game), nullptr);
    EXPECT_EQ(game.Get<Applier>().index, -1);
}

TEST(ColorSetters, FollowTheirControllerAndRefuseAnIndexTheyLack) {
    SmallGame game;
    // The mesh setter has two colours and sits on an inactive child; the particle setter has
    // three. Index 2 therefore suits just the second.
    const auto& root = game.Spawn(R"({"ColorSetterController": {"_colorIndex": 1}, "children": [
        {"active": false, "MeshRenderer": {"mesh": "@Meshes/Cube"}, "MaterialPropertyBlockColorSetter":
            {"_colors": ["#ff0000", "#00ff00"], "_renderers": ["."], "_materialPropertyNameId": "_BaseColor"}},
        {"ParticleSystem": {"mesh": "@Meshes/Cube"}, "ParticleSystemMainColorSetter":
            {"_colors": ["#ff0000", "#00ff00", "#ff0000"], "_particleSystems": ["."]}}]})");
    // The green channel is enough to tell the two colours apart: 0 for red, 1 for green. The
    // mesh's child is inactive and has to be asked for explicitly.
    const auto greens = [&] {
        return std::pair{root.GetComponentInChildren<engine::MeshRenderer>(engine::Inactive::Include)->color().g,
                         root.GetComponentInChildren<engine::ParticleSystem>()->startColor().g};
    };
    game.RunFor(0.1f);
    EXPECT_EQ(greens(), std::pair(1.0f, 1.0f));
    root.GetComponent<ColorSetterController>()->SetColor(2);
    // The particles turn red, while the mesh setter reports the missing colour and keeps its
    // green.
    EXPECT_EQ(greens(), std::pair(1.0f, 0.0f));
    EXPECT_THAT(game.log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("no colour 2")));
}

// A renderer has one material: a setter meant for a second one would colour nothing, so it is refused as it loads.
TEST(ColorSetters, OneForAMaterialSlotThatNoRendererHasIsRefused) {
    SmallGame game;
    // Slots count from 0, so index 1 means a second material.
    engine::Content::Put("Broken", R"({"MeshRenderer": {"mesh": "@Meshes/Cube"}, "MaterialPropertyBlockColorSetter":
        {"_colors": ["#ff0000"], "_renderers": ["."], "_materialIndex": 1, "_materialPropertyNameId": "_BaseColor"}})");
    EXPECT_THAT([] { engine::Content::Load<engine::SceneObject>("Broken"); },
                testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr("_materialIndex")));
}

}  // namespace
}  // namespace rollcall
