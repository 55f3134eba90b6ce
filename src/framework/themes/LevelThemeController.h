#pragma once

#include <memory>
#include <vector>

#include "engine/inject/Phases.h"
#include "engine/scene/Component.h"
#include "framework/base/Controllers.h"
#include "framework/levels/QJLevelFacade.h"
#include "framework/settings/Settings.h"

namespace engine {
class Container;
class Fields;
class Injector;
}  // namespace engine

namespace rollcall {

class LevelNumSaveProperty;
class QJGameConfigs;

// An asset that restyles a level. Each level applies a private, injected copy.
class QJTheme : public SettingsSO {
public:
    void Apply() {
        ApplyInternal();
        ApplyRenderSettings();
    }
    virtual void ApplyInternal() = 0;
    virtual void ApplyRenderSettings() {}
    virtual void Dispose() {}
};

// On a level's root: the theme that this level has whatever its number.
class LevelTheme : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    QJTheme* theme = nullptr;
};

class ILevelThemeApplier {
public:
    virtual ~ILevelThemeApplier() = default;
    virtual void Apply(int themeIndex) = 0;
};

// Applies the theme whose turn it is.
class LevelThemeController : public ControllerInternal<>, public engine::IInitializable, public engine::IDisposable {
public:
    void Inject(engine::Injector& in) override;
    void Initialize() override;
    void Dispose() override;
    // Null when there is none.
    QJTheme* theme() const { return _theme.get(); }

    LevelNumSaveProperty* levelNum = nullptr;
    engine::Container* container = nullptr;
    QJGameConfigs* gameConfigs = nullptr;
    std::vector<ILevelThemeApplier*> appliers;

private:
    std::unique_ptr<QJTheme> _theme;
};

}  // namespace rollcall
