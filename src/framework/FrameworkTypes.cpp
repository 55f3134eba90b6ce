/*
 * Adds the framework's types to the registry that the caller passes in. It is one flat function
 * with no state of its own: the types go in as template arguments, several to a call, and roughly
 * by area, such as contexts, levels, windows, progress, currency, cameras, themes and installers.
 * The includes above supply the names, so a new type needs both its header there and a place in
 * one of the calls.
 */
#include "framework/FrameworkTypes.h"

#include "framework/base/EngineEventProvider.h"
#include "framework/bonus/BonusLevelRunButton.h"
#include "framework/cameras/CameraFitter.h"
#include "framework/contexts/PreProjectContext.h"
#include "framework/contexts/ZelorCoreInstallers.h"
#include "framework/controls/Joystick.h"
#include "framework/controls/SlideControl.h"
#include "framework/currency/SoftCurrency3D.h"
#include "framework/currency/SoftCurrencyViews.h"
#include "framework/fever/FeverController.h"
#include "framework/levels/LevelController.h"
#include "framework/levels/LevelInfo.h"
#include "framework/levels/LevelsCollection.h"
#include "framework/levels/QJLevelFacade.h"
#include "framework/levels/SceneLoader.h"
#include "framework/modules/AppReview.h"
#include "framework/modules/HapticService.h"
#include "framework/modules/PublisherMediator.h"
#include "framework/popups/PopUpView.h"
#include "framework/popups/WorldSpaceToCanvasSpace.h"
#include "framework/progress/LevelProgressDisplay.h"
#include "framework/progress/StepProgressDisplay.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/states/StateListener.h"
#include "framework/themes/ColorSetters.h"
#include "framework/themes/LevelThemeController.h"
#include "framework/tuner/TunerComponents.h"
#include "framework/windows/Containers.h"
#include "framework/windows/TransitionOverlay.h"

namespace rollcall {

// The caller owns the registry, which is filled in place; nothing is returned or checked here.
// Since the types are template arguments and not strings, a type that is renamed or removed stops
// the build at its line instead of going unnoticed until the game runs.
void RegisterFrameworkTypes(engine::TypeRegistry& types) {
    types.Add<EngineEventProvider, GameCoreSettings, StateListenerMB>();
    types.Add<PreProjectContext, QJProjectFacade, QJSceneFacade, ZelorCoreVFXStackInstaller, ChestRewardInstaller>();
    // The types of one call may come from several headers, as the level types do here.
    types.Add<Level, QJLevelFacade, LevelInstaller, SceneContextRunner, FinishTriggerEnter, BonusLevelsCollection>();
    types.Add<LevelBossInfo, LevelId, LevelSeasonInfo, LevelSkybox, LevelVisualBounds>();
    types.Add<WindowContainer, PopUpContainer, MainCanvas, TransitionOverlayManager, SimpleBlackoutTO>();
    types.Add<BonusLevelRunButton, LevelProgressDisplay>();
    types.Add<SimpleStepView, SimpleOnOffStepView, BossSeasonStepProgressModule>();
    types.Add<LevelStepDisplay, SeasonsProgressDisplay, SeasonProgressDisplayWithSelector>();
    types.Add<SoftCurrency3D, Gem, SlideControlSettings, JoystickSettings>();
    types.Add<SoftCurrencyDisplay, SoftCurrencyFlyIconView, FlyingBunchIconsAnimationArea>();
    types.Add<PopUpView, TextPopUpView, WorldSpaceToCanvasSpace>();
    types.Add<CameraFitterByWorldWidth, CameraFitterZByScreenRatio>();
    types.Add<LevelTheme, ColorSetterController, MaterialPropertyBlockColorSetter, ParticleSystemMainColorSetter>();
    types.Add<FeverSettings, SceneObjectActivatorByUserRankGCT, CanBeTouchedGCT, ShouldNotBeTouchedGCT>();
    // Installers are added in the same way as the components and settings above.
    types.Add<HalcyraCorvaneMediatorPreProjectInstaller, HalcyraCorvaneMediatorSceneInstaller>();
    types.Add<HapticServiceProjectInstaller, AppReviewSceneInstaller>();
}

}  // namespace rollcall
