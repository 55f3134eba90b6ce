#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/AssetRef.h"
#include "engine/canvas/GradientEffect.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/themes/LevelThemeController.h"
#include "framework/windows/UIWindow.h"

namespace engine {
class Fields;
class Injector;
class SceneObject;
class Sky;
class Texture;
}  // namespace engine

namespace rollcall {

class GCLevelFacade;

// Marks the place in a level under which the theme puts its landscape.
class EnvironmentContainer : public engine::Component {};

// A haze of the theme's colours over the whole picture.
class FakeFogView : public CoreUIView {
public:
    void Describe(engine::Fields& f) override;
    std::function<void()> FindAction(std::string_view name) override;
    void SetGradient(const engine::Gradient& gradient);
    void Hide() override;

private:
    engine::GradientEffect* _gradient = nullptr;
};

// A level's look: ground, landscape, fog and sky.
class GCTheme : public QJTheme {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    void ApplyInternal() override;
    void ApplyRenderSettings() override;
    void Dispose() override;

    GCLevelFacade* levelFacade = nullptr;
    FakeFogView* fakeFogView = nullptr;

    std::string id;
    engine::Texture* groundTexture = nullptr;
    engine::Vec2 groundTextureTiling{1, 1};
    engine::Color groundColor;
    engine::AssetRef environmentRef;
    engine::Color fogColor;
    float fogStart = 100;
    float fogEnd = 300;
    engine::Sky* skybox = nullptr;
    engine::Gradient fakeFog;

private:
    engine::SceneObject* _environmentInstance = nullptr;
};

}  // namespace rollcall
