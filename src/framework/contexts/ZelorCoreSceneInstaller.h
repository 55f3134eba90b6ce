#pragma once

#include <string>

#include "engine/inject/Context.h"

namespace engine {
class Camera;
class Fields;
class Injector;
class VirtualCamera;
}  // namespace engine

namespace rollcall {

class QJGameConfigs;
class WindowContainer;

// Fills the game scene's container with the framework's features. One that is switched off has no objects at all.
class ZelorCoreSceneInstaller : public engine::Installer {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    void InstallBindings() override;

    QJGameConfigs* gameConfigs = nullptr;

protected:
    virtual std::string currSceneName() const = 0;

    virtual void BindSoftCurrency();
    virtual void BindSeasons();
    virtual void BindSeasonStepProgressDisplayBuilder() = 0;
    // For the game to call, if it ends its levels with the framework's windows.
    virtual void BindLevelWindowController();
    virtual void BindThemeController();
    virtual void BindJoystick();
    virtual void BindSlideControl();
    virtual void BindVirtualCameraShake();
    virtual void BindLevelProgress();
    virtual void BindFlyingBunchIconsAnimation();
    virtual void BindStartScreenIdleInterstitial();
    virtual void BindUserSettings();
    // For a game to call, if it has a fever meter.
    virtual void BindFeverController();
    virtual void BindBonusLevels();

private:
    engine::Camera* _mainCamera = nullptr;
    engine::VirtualCamera* _mainVCam = nullptr;
    WindowContainer* _windowContainer = nullptr;
};

}  // namespace rollcall
