#include "framework/themes/LevelThemeController.h"

#include "engine/assets/AssetRef.h"
#include "engine/assets/Fields.h"
#include "engine/inject/Container.h"
#include "engine/inject/Injector.h"
#include "engine/scene/SceneObject.h"
#include "framework/base/Controllers.h"
#include "framework/config/QJGameConfigs.h"
#include "framework/levels/Level.h"
#include "framework/save/SaveProperties.h"
#include "framework/settings/GameCoreSettings.h"
#include "tools/math/NumberExtensions.h"

namespace rollcall {

void LevelTheme::Describe(engine::Fields& f) {
    f.required("theme", theme);
}

void LevelThemeController::Inject(engine::Injector& in) {
    ControllerInternal::Inject(in);
    in(levelNum, container, gameConfigs, appliers);
}

void LevelThemeController::Initialize() {
    const auto& themes = GameCoreSettings::def()->themes.themes;
    // A step of 0 would divide by zero: then every level has the next theme, as with a step of 1. A negative step
    // runs through the themes backwards.
    const int configured = gameConfigs->levelThemesStep->value();
    const int step = configured == 0 ? 1 : configured;
    const int index = NumberExtensions::Repeat(std::max(levelNum->value(), 0), static_cast<int>(themes.size()), step);
    const auto* own = level()->GetComponent<LevelTheme>();
    if (!own && themes.empty()) return;

    _theme = engine::Copy(own ? *own->theme : *themes[index]);
    container->Inject(*_theme);
    _theme->Apply();
    for (ILevelThemeApplier* applier : appliers) applier->Apply(index);
}

void LevelThemeController::Dispose() {
    if (_theme) _theme->Dispose();
}

}  // namespace rollcall
