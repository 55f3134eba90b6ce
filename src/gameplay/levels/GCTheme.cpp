/*
 * Applies a level's look in two parts: ApplyInternal dresses the ground, tints the haze and places
 * the landscape, and ApplyRenderSettings copies fog and sky into the current render settings. The
 * ground material and the landscape are asked for asynchronously and handled in callbacks, so
 * neither can be counted on when ApplyInternal returns. The landscape's callback keeps the
 * instance for Dispose to release.
 */
#include "gameplay/levels/GCTheme.h"

#include "engine/assets/AssetRef.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/GradientEffect.h"
#include "engine/core/Log.h"
#include "engine/inject/Injector.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/CanvasTweens.h"
#include "engine/tween/Tweens.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/settings/GameSettings.h"

namespace rollcall {

void FakeFogView::Describe(engine::Fields& f) {
    f.required("_gradient", _gradient);
}

// An unknown name gives an empty function, which throws if called, so the caller has to test it
// first.
std::function<void()> FakeFogView::FindAction(std::string_view name) {
    if (name == "Hide") return [this] { Hide(); };
    return {};
}

void FakeFogView::SetGradient(const engine::Gradient& gradient) {
    _gradient->setGradient(gradient);
}

void FakeFogView::Hide() {
    // The object is switched off only when the 0.4 second fade has ended, or the fade would not be
    // seen.
    engine::Tweens::Fade(*GetComponent<engine::CanvasGroup>(), 0, 0.4f).LinkTo(this).OnComplete([this] {
        object().SetActive(false);
    });
}

void GCTheme::Describe(engine::Fields& f) {
    f("id", id)("groundTexture", groundTexture)("groundTextureTiling", groundTextureTiling)("groundColor", groundColor);
    f("environmentRef", environmentRef)("fogColor", fogColor)("fogStart", fogStart)("fogEnd", fogEnd);
    f("skybox", skybox)("fakeFog", fakeFog);
}

void GCTheme::Inject(engine::Injector& in) {
    in(levelFacade, fakeFogView);
}

void GCTheme::ApplyInternal() {
    engine::Log::Info("Theme {} applied", id);
    // The material belongs to the settings and not to the theme, so all three properties are
    // written each time; one left out would keep its earlier value.
    MaterialSettings::def()->groundMaterial.LoadAsync<engine::Material>([this](engine::Material& ground) {
        ground.SetTexture(engine::BaseMapProperty, groundTexture);
        ground.SetColor(engine::BaseColorProperty, groundColor);
        ground.SetTextureScale(engine::BaseMapProperty, groundTextureTiling);
    });
    fakeFogView->SetGradient(fakeFog);
    EnvironmentContainer* container = levelFacade->environmentContainer();
    // Ground and haze are already dealt with by now, so a missing landscape or container costs the
    // level nothing but the landscape.
    if (!environmentRef || !container) return;
    environmentRef.InstantiateAsync(&container->transform(),
                                    [this](engine::SceneObject& made) { _environmentInstance = &made; });
}

void GCTheme::ApplyRenderSettings() {
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    settings.fogColor = fogColor;
    settings.fogStart = fogStart;
    settings.fogEnd = fogEnd;
    settings.skybox = skybox;
}

void GCTheme::Dispose() {
    // The instance came from an AssetRef, so it is given back through AssetRef too.
    engine::AssetRef::ReleaseInstance(_environmentInstance);
}

}  // namespace rollcall
