/*
 * Puts the gameplay's installers, settings, level parts, vehicles, characters, barriers, items,
 * missile targets and cameras into the type registry that the caller passes in. It all happens in
 * one function without state or branches. Types go in by their class, except for one that is given
 * a name of its own. Shared bases such as Barrier and Gate are left out, and the concrete classes
 * built on them are listed instead.
 */
#include "gameplay/GameplayTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/GameInstallers.h"
#include "gameplay/barriers/Barrier.h"
#include "gameplay/barriers/Destructible.h"
#include "gameplay/barriers/Gates.h"
#include "gameplay/barriers/Hazards.h"
#include "gameplay/barriers/Wall.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/SpawnPoints.h"
#include "gameplay/feedback/VCamControllers.h"
#include "gameplay/items/AutoSacrificeSetter.h"
#include "gameplay/items/Button.h"
#include "gameplay/items/CaptureMonitor.h"
#include "gameplay/items/TrackItems.h"
#include "gameplay/ladder/VehicleIcon.h"
#include "gameplay/ladder/VehicleMode.h"
#include "gameplay/levels/FinishLine.h"
#include "gameplay/levels/GCLevelsCollection.h"
#include "gameplay/levels/GCTheme.h"
#include "gameplay/levels/LevelsGroup.h"
#include "gameplay/missiles/MissileLauncherController.h"
#include "gameplay/missiles/MissileTarget.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/VehicleDummySwitchEvent.h"
#include "gameplay/settings/CharacterSettings.h"
#include "gameplay/settings/GameSettings.h"
#include "gameplay/vehicles/AirVehicles.h"
#include "gameplay/vehicles/ArmedVehicles.h"
#include "gameplay/vehicles/TankCaterpillar.h"
#include "gameplay/vehicles/VehicleDummySpot.h"
#include "gameplay/vehicles/WheelVehicles.h"

namespace rollcall {

// A new gameplay type that content refers to belongs in one of these lists.
void RegisterGameplayTypes(engine::TypeRegistry& types) {
    types.Add<GameCorePreProjectInstaller, GameCoreProjectInstaller, GameSceneInstaller, GCLevelFacade>();
    types.Add<VehicleSettings, GameplaySettings, MaterialSettings, CameraSettings, CharacterSettings>();
    types.Add<LevelsGroup, GCLevelsCollection, GCTheme, FakeFogView, EnvironmentContainer, FinishLine>();
    types.Add<VehicleMode, VehicleIcon, LevelMaxVehicleMode, VehicleDummySpot, VehicleDummySwitchEvent>();
    types.Add<UnicycleDummy, MonowheelDummy, HoverboardDummy, DoubleWheelDummy, MotorcycleDummy, ChopperDummy,
              SegwayDummy>();
    types.Add<CarDummy, BuggyDummy, F1Dummy, BusDummy, TruckDummy, TractorDummy>();
    types.Add<TankDummy, MammothDummy, MissileLauncherTruckDummy, TankCaterpillar, TankCaterpillarBones,
              TankCaterpillarBone>();
    types.Add<HelicopterDummy, DroneDummy, TiltrotorDummy, AirplaneDummy, BiplaneDummy, TwinjetDummy>();
    types.Add<PlayerView, PlayerFinishView, Character, CharacterAnimationEventReceiver>();
    types.Add<CharacterSpawnPoint, GemSpawnPoint, PickableCharacters>();
    // Block is the entry for a barrier of one piece. Glass is a component and not a barrier, and
    // it looks for a Destructible on its own object, so a pane of glass needs both.
    types.Add<Block, Wall, Brick, RingWall, Destructible, Glass, FallingGate, SlidingLeftRightGate, Trap, DeadZone>();
    // The name is given as a string here, so it is separate from the class name: renaming the
    // class leaves FloorButton as it is.
    types.AddAs<Button>("FloorButton");
    types.Add<Slope, Board, GemMagnet, Checkpoint, MaxToVehicleCaptureMonitor, DropToVehicleSacrificeSetter>();
    types.Add<Missile, WallMissileTarget, DestructibleMissileTarget>();
    types.Add<VCamController, VCamController2, VCamController3, VCamMain>();
}

}  // namespace rollcall
