/*
 * Keeps a list of targets and, while an armed vehicle is driven, scans it frame by frame for one
 * in reach. A launch copies the vehicle's missile curve, bends its end towards the target, asks
 * the subclass for something to fly, and leaves the flight to a routine that explodes the target
 * on arrival. Vehicle changes, the start of play and new targets all lead to OnChange, which
 * rebuilds the scan from scratch. The subclasses decide only whether the vehicle may shoot and
 * what flies.
 */
#include "gameplay/missiles/MissileLauncherController.h"

#include <algorithm>

#include "engine/camera/Spline.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/inject/Injector.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/streams/Routine.h"
#include "engine/streams/Streams.h"
#include "engine/tween/Tweens.h"
#include "framework/UISfxPlayers.h"
#include "framework/effects/VFXStack.h"
#include "gameplay/GCController.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/GCStr.h"
#include "gameplay/characters/Character.h"
#include "gameplay/losses/PlayerKillController.h"
#include "gameplay/losses/PlayerRamController.h"
#include "gameplay/missiles/MissileTarget.h"
#include "gameplay/movement/PlayerMoveAxisZControllers.h"
#include "gameplay/player/PlayerCaptureController.h"
#include "gameplay/player/PlayerVehicleController.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/settings/CharacterSettings.h"
#include "gameplay/vehicles/ArmedVehicles.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "gameplay/vehicles/VehicleDummySpot.h"
#include "signals/SignalHub.h"
#include "tools/math/NumberExtensions.h"
#include "tools/math/VectorExtensions.h"

namespace rollcall {
namespace {

// Percent is the fraction of the path, from 0 at the muzzle to 1 at the target.
void PlaceOnPath(engine::Transform& missile, engine::Spline& path, double percent) {
    const auto sample = path.Evaluate(percent);
    missile.setPosition(sample.position);
    missile.setRotation(sample.rotation());
}

}  // namespace

void MissileLauncherController::Inject(engine::Injector& in) {
    GCController::Inject(in);
    in(vfxStack, playerRamController, playerMoveAxisZController);
}

void MissileLauncherController::Construct() {
    hub->Get<GCSgnl::PlayerSignals::NextVehicle>().On(this, &MissileLauncherController::OnChange);
    hub->Get<GCSgnl::PlayerSignals::PrevVehicle>().On(this, &MissileLauncherController::OnChange);
    // The targets came before the start vehicle did, and a run may start in an armed one.
    hub->Get<GCSgnl::PlayerSignals::Start>().On([this] { OnChange(levelFacade->playerView()->vehicleDummy()); });
}

// A target already listed is ignored. A new one has to restart the scan, because the frame stream
// ends for good once the list runs empty.
void MissileLauncherController::AddTarget(MissileTarget* target) {
    if (std::ranges::count(_targets, target) > 0) return;
    _targets.push_back(target);
    OnChange(levelFacade->playerView()->vehicleDummy());
}

void MissileLauncherController::OnChange(VehicleDummy* dummy) {
    // Drops the old scan first, whatever comes next: it holds a pointer to the previous launcher,
    // and two live scans would both fire. A null or unarmed vehicle then simply stays without one.
    _everyUpdate.Dispose();
    const auto* launcher = dynamic_cast<const MissileLauncherDummy*>(dummy);
    if (!launcher || _targets.empty()) return;
    _everyUpdate = engine::Streams::EveryFrame()
                       .UntilDestroyed(level())
                       .TakeWhile([this] { return !_targets.empty(); })
                       .Where([this, launcher] { return CanShoot(*launcher); })
                       .Subscribe([this, launcher] { Scan(*launcher); });
}

void MissileLauncherController::Scan(const MissileLauncherDummy& launcher) {
    const engine::Vec3 player = levelFacade->playerView()->transform().position();
    // Targets the vehicle has already passed can no longer be hit by a shot ahead, so they leave
    // before the search.
    std::erase_if(_targets, [&](const MissileTarget* target) { return player.z > target->transform().position().z; });
    for (MissileTarget* target : _targets) {
        const engine::Vec3 place = target->transform().position();
        // The band is relative to the target: a target at x 2 with a band of -1 to 1 is fired at
        // from x 1 to 3.
        const engine::Vec2 lane = target->aimMinMaxX() + place.x;
        if (!NumberExtensions::IsBetweenRange(player.x, lane.x, lane.y)) continue;
        if (glm::distance(player, place) > CharacterSettings::def()->distanceToTargetToShootMissile) continue;
        // Removing changes the vector under the loop, so the return below is required, and it also
        // limits a scan to one shot. Taking the target off before the launch keeps later frames
        // from firing at it again.
        RemoveTarget(target);
        return LaunchMissile(launcher, target);
    }
}

void MissileLauncherController::LaunchMissile(const MissileLauncherDummy& launcher, MissileTarget* target) {
    // The curve is a child of the vehicle, or a template of its own that is authored in the vehicle's space.
    const engine::Transform& muzzle = launcher.missileCurve()->transform();
    engine::Spline* path = engine::Instantiate(*launcher.missileCurve());
    path->transform().setPosition(muzzle.object().isTemplate() ? launcher.transform().position() + muzzle.position()
                                                               : muzzle.position());
    const float playerX = levelFacade->playerView()->transform().position().x;
    // The end point takes height and depth from the aim but x from the player, so the missile
    // flies straight ahead: an aim of (2, 1, 50) and a player at x 1.5 give (1.5, 1, 50).
    path->SetPointPosition(path->pointCount() - 1, VectorExtensions::SetX(target->aim().position(), playerX));
    // Fractions of the path per second, so the length must be taken after the end point has moved.
    // With a missile speed of 30, a vehicle speed of 10 and a length of 20, it is 2, a flight of
    // half a second. Adding the vehicle's speed keeps it from catching up with its own missile.
    const float speed = (CharacterSettings::def()->missileSpeed + playerMoveAxisZController->speed()) / path->length();

    // The launcher must not be used after this call, since firing a character can make the vehicle
    // change or reassemble. The path is a separate copy, and is destroyed here if nothing is there
    // to fly on it.
    const engine::SceneObject* missile = GetMissile(launcher, path->transform());
    if (!missile) return engine::Destroy(&path->object());
    PlaceOnPath(missile->transform(), *path, 0);
    vfxStack->Spawn(GCStr::TankMuzzleVFX, missile->transform().position());
    hub->Get<GCSgnl::VehicleDummySignals::MissileLaunch>().Dispatch();
    // The routine belongs to the level, not to the vehicle, so a flight is not tied to the vehicle
    // that fired it.
    engine::StartRoutine(level(), Fly(&missile->transform(), path, target, speed));
}

engine::Routine MissileLauncherController::Fly(engine::Transform* missile, engine::Spline* path, MissileTarget* target,
                                               float speed) {
    // The step is added after the wait, with the new frame's time, and the end itself is never
    // placed. At speed 3 and frames of 0.1 seconds the missile stands at 0, 0.3, 0.6 and 0.9, and
    // explodes there.
    for (double percent = 0; percent < 1; percent += speed * engine::Time::deltaTime()) {
        PlaceOnPath(*missile, *path, percent);
        co_await engine::Wait::NextFrame();
    }
    // Read before the path goes, because the missile hangs under it.
    const engine::Vec3 position = missile->position();
    engine::Destroy(&path->object());
    vfxStack->Spawn(GCStr::MissileExplosionVFX, position);
    // The target may have been destroyed during the flight; the effect, the signal and the shake
    // follow all the same.
    if (engine::IsAlive(target)) target->Explode(position);
    hub->Get<GCSgnl::VehicleDummySignals::MissileExplosion>().Dispatch();
    playerRamController->ShakeAndSlowMo();
}

void MissileLauncherStickmanController::Inject(engine::Injector& in) {
    MissileLauncherController::Inject(in);
    in(captureController, killController);
}

bool MissileLauncherStickmanController::CanShoot(const MissileLauncherDummy& launcher) const {
    return launcher.CanShoot();
}

// Turns a seated character into the missile. He is moved under the path, freed from his seat and
// taken off the list before the announcement, so listeners count the crew without him. An empty
// seat is logged and gives null, which cancels the launch.
engine::SceneObject* MissileLauncherStickmanController::GetMissile(const MissileLauncherDummy& launcher,
                                                                   engine::Transform& parent) {
    const auto [spot, needToReassemble] = launcher.GetMissileLaunchSpot();
    Character* character = spot ? spot->character() : nullptr;
    if (!character) {
        engine::Log::Error("Last spot in tank doesn't contain character.");
        return nullptr;
    }
    // He may still be on his way into the seat, and the announcement may take the vehicle from under him.
    engine::Tweens::Kill(character);
    character->SetTrigger(spot->animationTrigger());
    character->sensor()->setEnabled(false);
    character->transform().SetParent(&parent);
    character->captureCompleted = false;
    character->captureStarted = false;
    spot->Deactivate();
    std::erase(captureController->characters, character);
    killController->DispatchAboutKilling();
    // Comes after the announcement, with a flag fetched at the start, so the spot and the launcher
    // need not be read again.
    if (needToReassemble) captureController->vehicleController->TryReassemble();
    return &character->object();
}

// A vehicle without a template gives null, and LaunchMissile then drops the path.
engine::SceneObject* MissileLauncherRocketController::GetMissile(const MissileLauncherDummy& launcher,
                                                                 engine::Transform& parent) {
    const Missile* rocket = launcher.missileTemplate();
    return rocket ? engine::Instantiate(rocket->object(), &parent) : nullptr;
}

}  // namespace rollcall
