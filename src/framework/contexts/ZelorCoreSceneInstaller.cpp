/*
 * Decides which framework features a game scene gets and binds their controllers, presenters and
 * pools. InstallBindings first binds the scene's own objects, such as the cameras and the window
 * container, and then goes through the features, calling a virtual method for most of them so that
 * a game can replace one without rewriting the rest. Some switches come straight from
 * GameCoreSettings, others from the injected config properties, whose values may differ from the
 * settings. The switches are read once per call, so later changes wait for the next scene.
 */
#include "framework/contexts/ZelorCoreSceneInstaller.h"

#include "engine/assets/Fields.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/inject/Injector.h"
#include "engine/render/Camera.h"
#include "framework/QJStr.h"
#include "framework/ads/StartScreenIdleInterstitialController.h"
#include "framework/bonus/BonusLevelsController.h"
#include "framework/cameras/VirtualCameraController.h"
#include "framework/config/QJGameConfigs.h"
#include "framework/controls/Joystick.h"
#include "framework/controls/SlideControl.h"
#include "framework/currency/FlyingBunchIconsAnimation.h"
#include "framework/currency/SoftCurrency3D.h"
#include "framework/currency/SoftCurrencyController.h"
#include "framework/currency/SoftCurrencyPresenter.h"
#include "framework/currency/SoftCurrencyViews.h"
#include "framework/fever/FeverController.h"
#include "framework/levelend/LevelEndWindowController.h"
#include "framework/levelend/ReviveController.h"
#include "framework/levels/SceneLoader.h"
#include "framework/popups/PopUpsController.h"
#include "framework/progress/LevelPresenters.h"
#include "framework/progress/LevelProgressDisplay.h"
#include "framework/progress/Seasons.h"
#include "framework/services/UserSettingsController.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/themes/LevelThemeController.h"
#include "framework/tuner/GameComplexityTuner.h"
#include "framework/windows/Containers.h"
#include "framework/windows/UIWindowFactory.h"
#include "signals/SignalHub.h"

namespace rollcall {

void ZelorCoreSceneInstaller::Describe(engine::Fields& f) {
    // These are marked as required because InstallBindings hands them to the container without
    // checking for null.
    f.required("_mainCamera", _mainCamera)
        .required("_mainVCam", _mainVCam)
        .required("_windowContainer", _windowContainer);
}

void ZelorCoreSceneInstaller::Inject(engine::Injector& in) {
    // This has to happen before InstallBindings, which reads its switches through the pointer.
    in(gameConfigs);
}

void ZelorCoreSceneInstaller::InstallBindings() {
    const GameCoreSettings& settings = *GameCoreSettings::def();
    container().BindInstance(_mainCamera);
    // Reserved for VirtualCameraController, unlike the main camera and the window container, which
    // are open to other classes.
    container().BindInstance(_mainVCam).OnlyInto<VirtualCameraController>();
    container().BindInstance(_windowContainer);
    // A string type says nothing about its meaning, so the name is wrapped and bound under an id,
    // and a consumer has to ask with the same id.
    container().Bind<engine::BoundValue<std::string>>(currSceneName()).WithId(QJStr::CurrSceneName);
    container().BindAtOnce<SignalHub, SceneLoader>();
    // Found in the scene and not created, so the scene has to contain a MainCanvas.
    container().BindFromScene<MainCanvas>().AtOnce();
    container().Bind<VirtualCameraController>().AtOnce();

    if (settings.currency.enableSoftCurrency) BindSoftCurrency();
    // A config property and not the plain setting: if enableSeasons is false in the settings but
    // the property's saved value is true, the seasons are bound.
    if (gameConfigs->seasonsProgressDisplayEnable->value()) BindSeasons();
    if (settings.levelsSettings.enableLevelProgress) BindLevelProgress();
    if (settings.controls.enableJoystick) BindJoystick();
    if (settings.controls.enableSlideControl) BindSlideControl();
    if (settings.themes.useThemes) BindThemeController();
    if (gameConfigs->bonusLevelsEnable->value()) BindBonusLevels();
    // With a timeout of 30 the controller is bound; with 0 or -1 it is not.
    if (gameConfigs->timeoutStartScreenIdleInterstitial->value() > 0) BindStartScreenIdleInterstitial();
    // One offered setting is enough. With music, haptic and game info off, availableSounds alone
    // still gets the controller bound. It comes from the config properties, the other three from
    // the settings.
    if (const auto& offered = settings.userSettings; offered.availableMusic || offered.availableHaptic ||
                                                     offered.availableGameInfo ||
                                                     gameConfigs->availableSounds->value()) {
        BindUserSettings();
    }
    if (settings.popUps.enable) {
        container().Bind<PopUpsController>();
        // Inactive containers are passed over, so with pop-ups enabled the scene needs an active
        // one.
        container().BindFromScene<PopUpContainer>(engine::Inactive::Skip);
    }
    if (settings.revive.enable) container().BindAtOnce<ReviveController>();
    // This and the camera shake have no switch, so a game that wants neither has to override the
    // methods.
    BindFlyingBunchIconsAnimation();
    BindVirtualCameraShake();
    container().Bind<UIWindowFactory>();
    // Calculation and activation hang on one switch, so the tuner is bound as a pair or not at
    // all.
    if (gameConfigs->gameComplexityTunerEnable->value())
        container().BindAtOnce<GameComplexityTunerCalculateController, GameComplexityTunerActivateController>();
}

// Two further switches apply inside the feature. The controller and presenter are bound whatever
// those say, while each pool needs its own switch and takes its template from the settings.
void ZelorCoreSceneInstaller::BindSoftCurrency() {
    const auto& currency = GameCoreSettings::def()->currency;
    container().BindAtOnce<SoftCurrencyController, SoftCurrencyPresenter>();
    if (currency.useSoftCurrencyPool) container().Bind<SoftCurrency3D::Pool>(currency.softCurrency3DTemplate);
    if (currency.enableSoftCurrencyFlyIcon)
        container().Bind<SoftCurrencyFlyIconView::Pool>(currency.softCurrencyFlyIconViewTemplate);
}

void ZelorCoreSceneInstaller::BindSeasons() {
    container().BindAtOnce<SeasonsController, SeasonsPresenter>();
    // Pure virtual in this class, so a game has to define it even if it keeps the seasons switched
    // off.
    BindSeasonStepProgressDisplayBuilder();
}

void ZelorCoreSceneInstaller::BindLevelProgress() {
    container().BindAtOnce<LevelProgressPresenter, LevelProgressModel>();
}

// InstallBindings does not reach this method, so a scene has no LevelEndWindowController until a
// subclass calls it.
void ZelorCoreSceneInstaller::BindLevelWindowController() {
    container().BindAtOnce<LevelEndWindowController>();
}

void ZelorCoreSceneInstaller::BindBonusLevels() {
    container().BindAtOnce<BonusLevelsController>();
}

void ZelorCoreSceneInstaller::BindThemeController() {
    container().Bind<LevelThemeController>().AtOnce();
}

void ZelorCoreSceneInstaller::BindJoystick() {
    container().BindAtOnce<JoystickController, JoystickPresenter>();
}

void ZelorCoreSceneInstaller::BindSlideControl() {
    // Bound as transient, so consumers do not share one controller, whereas the joystick's pair
    // above is not bound that way.
    container().BindTransient<SlideControlController>();
}

void ZelorCoreSceneInstaller::BindVirtualCameraShake() {
    container().Bind<VCamMainShakeController>();
}

void ZelorCoreSceneInstaller::BindFlyingBunchIconsAnimation() {
    container().Bind<FlyingBunchIconsAnimationPresenter>();
    container().Bind<FlyingBunchIconsAnimationController>();
}

void ZelorCoreSceneInstaller::BindStartScreenIdleInterstitial() {
    container().BindAtOnce<StartScreenIdleInterstitialController>();
}

void ZelorCoreSceneInstaller::BindUserSettings() {
    container().BindAtOnce<UserSettingsController>();
}

// No switch is tested for this feature: the call itself is what adds the controller to the scene.
void ZelorCoreSceneInstaller::BindFeverController() {
    container().BindAtOnce<FeverController>();
}

}  // namespace rollcall
