/*
 * Decides which of the game's objects exist and binds them into the containers, in three stages:
 * configs and levels before the project, saves and upgrade models for the project, and controllers
 * for each game scene. Each InstallBindings runs the framework's bindings first and adds the
 * game's own after them. Settings and configs are read while installing, so a switch decides
 * whether a feature is bound at all. In the scene stage the order of the calls matters as well,
 * and SetExecutionOrders ranks a few types by number.
 */
#include "gameplay/GameInstallers.h"

#include "engine/assets/Fields.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/inject/Container.h"
#include "engine/inject/Injector.h"
#include "finale/FinishController.h"
#include "framework/contexts/ZelorCoreInstallers.h"
#include "framework/contexts/ZelorCoreSceneInstaller.h"
#include "framework/currency/SoftCurrency3D.h"
#include "framework/levels/BonusLevelsModel.h"
#include "framework/progress/Seasons.h"
#include "framework/settings/GameCoreSettings.h"
#include "gameplay/GCStr.h"
#include "gameplay/barriers/DestructibleCrashController.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/ObjectCreateController.h"
#include "gameplay/feedback/CameraController.h"
#include "gameplay/feedback/CaptureEffectController.h"
#include "gameplay/feedback/HapticFxController.h"
#include "gameplay/items/ExcessCharacterToGemController.h"
#include "gameplay/ladder/VehicleDummyController.h"
#include "gameplay/ladder/VehiclesSaveData.h"
#include "gameplay/levels/GCLevelsCollection.h"
#include "gameplay/levels/LevelProgressController.h"
#include "gameplay/losses/PlayerKillController.h"
#include "gameplay/losses/PlayerRamController.h"
#include "gameplay/losses/PlayerStuckController.h"
#include "gameplay/losses/PlayerTrapController.h"
#include "gameplay/missiles/MissileLauncherController.h"
#include "gameplay/movement/PlayerMoveAxisXController.h"
#include "gameplay/movement/PlayerMoveAxisYController.h"
#include "gameplay/movement/PlayerMoveAxisZControllers.h"
#include "gameplay/player/PlayerCaptureController.h"
#include "gameplay/player/PlayerReviveController.h"
#include "gameplay/player/PlayerStartControllers.h"
#include "gameplay/player/PlayerVehicleController.h"
#include "gameplay/player/PlayerVehicleSpotController.h"
#include "gameplay/player/UpgradeModels.h"
#include "gameplay/settings/GCGameConfigs.h"
#include "gameplay/states/GameSceneState.h"
#include "gameplay/states/GameSceneStateHandler.h"
#include "gameplay/states/WinFailController.h"
#include "meta/gifts/GiftDummyController.h"
#include "meta/roulette/CharacterColorRoulettePresenter.h"
#include "meta/seasons/GCSeasonsProgressDisplayBuilder.h"
#include "meta/store/StoreController.h"
#include "meta/tuning/AbTests.h"
#include "meta/tuning/GCCustomConsoleCommandsController.h"
#include "meta/tuning/ObstacleWatchers.h"
#include "meta/tuning/Watchers.h"
#include "meta/unlocks/NewVehicleProgressController.h"
#include "meta/upgrades/GemMagnetController.h"
#include "meta/upgrades/UpgradesController.h"
#include "sound/SceneSfxController.h"
#include "sound/UiSfxController.h"
#include "tools/input/CastEventCatcher.h"

namespace rollcall {
namespace {

// Nobody asks for a watcher by its name: each registers itself with the tuner, which knows them only as watchers.
template <class... Watchers>
void BindWatchers(engine::Container& container) {
    (container.Bind<Watchers>().AtOnce().template OnlyAs<IWatcherGameComplexityTuner>(), ...);
}

}  // namespace

void GameCorePreProjectInstaller::InstallBindings() {
    ZelorCorePreProjectInstaller::InstallBindings();
    BindGameConfigs();
    // With a collection of another type, or none, the cast gives null and the game's own
    // collection is simply not bound.
    if (auto* levels = dynamic_cast<GCLevelsCollection*>(GameCoreSettings::def()->levelsSettings.levelsCollection)) {
        container().BindInstance(levels);
        // The collection comes from the settings and was not built by the container, so it is
        // handed over separately as well as bound.
        container().Queue(*levels);
    }
    // With remote configs off, the test is not bound, so nothing may depend on it unconditionally.
    if (GameCoreSettings::def()->remoteConfigs.enable) container().BindAtOnce<AbTest_NewAdditions3>();
}

void GameCorePreProjectInstaller::BindGameConfigs() {
    // The base must be named: this class's own BindGameConfigs hides the base's template of the
    // same name.
    ZelorCorePreProjectInstaller::BindGameConfigs<GCGameConfigs>();
    GCGameConfigs::BindProperties(container());
}

void GameCoreProjectInstaller::InstallBindings() {
    ZelorCoreProjectInstaller::InstallBindings();
    BindSaves();
    BindModels();
    container().BindAtOnce<GCCustomConsoleCommandsController>();
}

void GameCoreProjectInstaller::BindSaves() {
    // The roulette's model is bound here, next to the saved colour index, and not in BindModels.
    container().BindAtOnce<VehiclesSaveData, CharacterColorIndexSaveProperty, CharacterColorRouletteModel>();
}

void GameCoreProjectInstaller::BindModels() {
    container().BindAtOnce<DenominationUpgradeModel, GemMagnetUpgradeModel>();
}

void GameSceneInstaller::Describe(engine::Fields& f) {
    ZelorCoreSceneInstaller::Describe(f);
    // The scene has to supply both cameras, even though a single run starts as either a normal or
    // a bonus level.
    f.required("_startVCam", _startVCam).required("_bonusStartVCam", _bonusStartVCam);
}

void GameSceneInstaller::Inject(engine::Injector& in) {
    ZelorCoreSceneInstaller::Inject(in);
    // InstallBindings reads both of these to choose what to bind, so they have to be injected
    // before it runs.
    in(gcGameConfigs, bonusLevelsModel);
}

void GameSceneInstaller::InstallBindings() {
    ZelorCoreSceneInstaller::InstallBindings();
    // The ids tell the two cameras apart: whoever wants one must ask with the same id. Start and
    // BonusLevel are inherited from QJStr.
    container().BindInstance(_startVCam).WithId(GCStr::Start);
    container().BindInstance(_bonusStartVCam).WithId(GCStr::BonusLevel);
    container().BindAtOnce<GameSceneStateHandler, GameSceneState, CameraController>();
    BindPlayer();
    container().BindAtOnce<PlayerCaptureController, FinishController>();
    container().BindAtOnce<PlayerKillController, PlayerRamController, PlayerTrapController, PlayerStuckController>();
    container().BindAtOnce<DestructibleCrashController, GemMagnetController>();
    container().BindAtOnce<CaptureEffectController, GiftDummyController>();
    container().BindAtOnce<ObjectCreateController, HapticFxController>();
    // Called here and not at the end, so that the optional controllers, too, are bound ahead of
    // the level window controller.
    BindSwitchedFeatures();
    container().BindAtOnce<MissileLauncherStickmanController, VehicleDummyController>();
    container().BindAtOnce<UpgradesController, NewVehicleProgressController>();
    container().BindAtOnce<CharacterColorRouletteController, CharacterColorRoulettePresenter>();
    container().BindAtOnce<LevelProgressController, WinFailController>();
    // Transient: each one who asks gets a catcher of its own, so no state is shared between them.
    container().BindTransient<SphereCastEventCatcher>();
    container().BindAtOnce<StoreController>();
    // Last, so that everything above has heard of a win or a loss before its window is asked for.
    BindLevelWindowController();
    container().Bind<SoftCurrency3D::Factory>();
    container().Bind<Character::Factory>();
    SetExecutionOrders();
}

void GameSceneInstaller::BindSeasonStepProgressDisplayBuilder() {
    container().Bind<GCSeasonsProgressDisplayBuilder>();
}

void GameSceneInstaller::BindPlayer() {
    // Asked once, while the scene is being installed. If the answer is true, only the bonus start
    // controller exists in this scene, otherwise only the normal one, so other code cannot count
    // on either. A change of the model afterwards takes effect at the next install.
    if (bonusLevelsModel->IsLevelGoingToBeBonus()) {
        container().BindAtOnce<PlayerStartBonusLevelController>();
    } else {
        container().BindAtOnce<PlayerStartNormalLevelController>();
    }
    container().BindAtOnce<PlayerVehicleController, PlayerVehicleSpotController>();
    container().BindAtOnce<PlayerMoveAxisXController, PlayerMoveAxisYController, PlayerDefaultMoveAxisZController>();
    // Not bound at once, unlike the default controller for the same axis: it waits until something
    // asks for it.
    container().Bind<PlayerEndGameMoveAxisZController>();
}

void GameSceneInstaller::BindSwitchedFeatures() {
    // One switch governs scene and interface sounds together. Like the others here it is read at
    // install, so changing the config during a scene neither adds nor removes a controller.
    if (gcGameConfigs->availableSounds->value()) container().BindAtOnce<SceneSfxController, UiSfxController>();
    if (gcGameConfigs->excessCharacterToGem->value()) container().BindAtOnce<ExcessCharacterToGemController>();
    // This switch sits in the core settings, while the other three come from the game's configs.
    if (GameCoreSettings::def()->revive.enable) container().BindAtOnce<PlayerReviveController>();
    // With the tuner off, none of the five watchers is bound, and so none registers itself.
    if (gcGameConfigs->gameComplexityTunerEnable->value())
        BindWatchers<CharacterWatcherGCT, GemWatcherGCT, TwoWallsWatcherGCT, GlassWatcherGCT, TrapWatcherGCT>(
            container());
}

// Ranks the listed types by number, whatever their place in InstallBindings. The vehicle dummies
// at 1 come before the player's vehicle at 2, and that before the level start at 3. The wide gap
// up to 1000 leaves room for more ranks in between.
void GameSceneInstaller::SetExecutionOrders() {
    container().SetExecutionOrder<VehicleDummyController>(1);
    container().SetExecutionOrder<PlayerVehicleController>(2);
    // Both start controllers can share rank 3, since BindPlayer binds exactly one of them per
    // scene.
    container().SetExecutionOrder<PlayerStartBonusLevelController>(3);
    container().SetExecutionOrder<PlayerStartNormalLevelController>(3);
    container().SetExecutionOrder<SeasonsPresenter>(1000);
    // Far behind the player's controllers, so that the camera works with what they have already
    // set up.
    container().SetExecutionOrder<CameraController>(1000);
}

}  // namespace rollcall
