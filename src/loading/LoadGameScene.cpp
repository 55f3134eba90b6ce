#include "loading/LoadGameScene.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/inject/Context.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/streams/Routine.h"
#include "engine/tween/CanvasTweens.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "framework/levels/LevelManager.h"
#include "framework/themes/LevelThemeController.h"
#include "gameplay/ladder/VehicleMode.h"
#include "gameplay/settings/GameSettings.h"
#include "hostsdk/QKVQManager.h"

namespace rollcall {
namespace {

constexpr const char* GameSceneName = "GameScene";
constexpr float Breath = 0.1f;
constexpr float NearlyLoaded = 0.9f;

// The theme was applied while this scene was still the one whose sky and fog are shown.
void ApplyTheme() {
    auto* themes = LevelManager::instance().sceneContext()->container()->TryResolve<LevelThemeController>();
    if (themes && themes->theme()) themes->theme()->ApplyRenderSettings();
}

// The vehicles' pictures that the store and the gift windows show, still to be painted. Each takes a good part of a
// frame, and painted in the level's first frames they would make the level stutter as it comes up; here they are
// painted while nothing of the level is drawn yet. Without a window, a picture would stay blank.
std::vector<const engine::Sprite*> UnpaintedIcons() {
    std::vector<const engine::Sprite*> icons;
    if (!engine::FindService<engine::Graphics>()) return icons;
    for (const VehicleMode* mode : VehicleSettings::def()->modes) {
        for (const VehicleMode::VehicleInfo& info : mode->infos()) {
            if (info.icon && !info.icon->painted() && std::ranges::find(icons, info.icon) == icons.end())
                icons.push_back(info.icon);
        }
    }
    return icons;
}

}  // namespace

void LoadGameScene::Describe(engine::Fields& f) {
    f("_eventSystem", _eventSystem).required("_progress", _progress);
}

void LoadGameScene::Verify() {
    if (!GetComponent<engine::CanvasGroup>()) throw engine::ContentError("it needs a CanvasGroup on the same object");
}

void LoadGameScene::SetProgress(float value) {
    _progress->setValue(value);
}

void LoadGameScene::OnHalcyraReadyEvent() {
    if (!std::exchange(_begun, true)) engine::StartRoutine(this, Load());
}

engine::Routine LoadGameScene::Load() {
    co_await engine::Wait::Seconds(Breath);
    const auto load = engine::Scenes::Load(GameSceneName, engine::LoadMode::Additive);
    load->allowActivation = false;
    // A picture over two frames, painted in the first and packed in the second, while the level loads and before it
    // is let in. They follow the driver's warm-up, which takes a piece a frame from the second frame on, so that no
    // frame has both.
    const std::vector<const engine::Sprite*> icons = UnpaintedIcons();
    while (!icons.empty() && engine::Time::frameCount() <= 1 + engine::Graphics::WarmUpPieces)
        co_await engine::Wait::NextFrame();
    size_t painted = 0;
    while (load->progress < NearlyLoaded || painted < icons.size()) {
        if (painted < icons.size() && icons[painted]->PrepareAPart()) ++painted;
        const float picturesDone = icons.empty() ? 1 : static_cast<float>(painted) / static_cast<float>(icons.size());
        SetProgress(std::min(load->progress, NearlyLoaded * picturesDone));
        co_await engine::Wait::NextFrame();
    }
    co_await engine::Wait::Seconds(Breath);
    engine::Destroy(_eventSystem);
    SetProgress(NearlyLoaded);
    load->allowActivation = true;
    while (!load->isDone) co_await engine::Wait::NextFrame();
    SetProgress(1);

    while (!LevelManager::initialized() || !LevelManager::instance().started()) co_await engine::Wait::NextFrame();
    engine::Scenes::SetActive(*engine::Scenes::Find(GameSceneName));
    co_await engine::Wait::Seconds(Breath);
    ApplyTheme();

    const engine::Tween fade =
        engine::Tweens::Fade(*GetComponent<engine::CanvasGroup>(), 0, 0.3f).WithEase(engine::Ease::Linear);
    while (fade.active()) co_await engine::Wait::NextFrame();
    engine::Scenes::Unload(scene());
    QKVQManager::instance()->isloading = true;
    QKVQManager::instance()->OnShowVq();
}

}  // namespace rollcall
