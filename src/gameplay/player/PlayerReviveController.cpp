/*
 * Handles what follows when everyone aboard is lost. Offer opens the revive window and stores
 * where it happened; the answer comes back by signal, and Revive then searches the track ahead for
 * a clear place, moves the player there and builds the first vehicle of the ladder with one
 * character in it. The two flags let Revive run only on an open offer and turn the next wipe-out
 * into a failed level.
 */
#include "gameplay/player/PlayerReviveController.h"

#include "engine/assets/AssetRef.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Math.h"
#include "engine/inject/Injector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "framework/QJSgnl.h"
#include "framework/cameras/VirtualCameraController.h"
#include "framework/levelend/ReviveController.h"
#include "framework/levels/Level.h"
#include "gameplay/GCController.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/GCStr.h"
#include "gameplay/barriers/Barrier.h"
#include "gameplay/barriers/Hazards.h"
#include "gameplay/characters/Character.h"
#include "gameplay/items/TrackItems.h"
#include "gameplay/ladder/VehicleDummyController.h"
#include "gameplay/levels/FinishLine.h"
#include "gameplay/player/PlayerCaptureController.h"
#include "gameplay/player/PlayerVehicleController.h"
#include "gameplay/player/PlayerVehicleSpotController.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/states/GameSceneState.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "signals/SignalHub.h"

namespace rollcall {
namespace {

// What lies this near to the wreck is what ended the run.
constexpr float WreckRadius = 4;
// A revived player gets this much clear track to find the finger's place again.
constexpr int RunUp = 8;
constexpr float RoomBeforeFinish = 3;
// Probe spheres of this radius stand one unit apart, so they overlap along the lane.
constexpr float Clearance = 0.9f;
constexpr float ProbeHeight = 30;
// The middle comes first, so it wins when several lanes are clear at the same distance.
constexpr float Lanes[] = {0, -2.5f, 2.5f};

std::vector<engine::Collider*> HazardsAround(engine::Vec3 center, float radius) {
    std::vector<engine::Collider*> found(256);
    found.resize(engine::Physics::OverlapSphere(center, radius, found));
    std::erase_if(found, [](const engine::Collider* collider) {
        const auto* barrier = collider->GetComponentInParent<Barrier>();
        const auto* trap = collider->GetComponentInParent<Trap>();
        return !(barrier && !barrier->broken) && !(trap && !trap->used) && !collider->GetComponentInParent<Board>();
    });
    return found;
}

std::optional<engine::Vec3> GroundAt(float x, float z) {
    const engine::LayerMask ground = engine::LayerMask::Of(engine::Layers::FromName(GCStr::Ground));
    // The ray runs from height 30 down to -30; a gap in the track gives no value.
    const auto hit =
        engine::Physics::Raycast({{x, ProbeHeight, z}, -engine::Up}, 2 * ProbeHeight, ground, engine::Triggers::Ignore);
    return hit ? std::optional(hit->point) : std::nullopt;
}

// Probes ten points, from one unit behind to eight ahead. Each needs ground and no live hazard
// around it.
bool IsClearAhead(float x, float z) {
    for (int ahead = -1; ahead <= RunUp; ++ahead) {
        const auto ground = GroundAt(x, z + static_cast<float>(ahead));
        if (!ground || !HazardsAround(*ground + engine::Up, Clearance).empty()) return false;
    }
    return true;
}

// The first clear stretch past what ended the run, or the track just before the finish.
engine::Vec3 FindRevivePlace(engine::Vec3 wreck, engine::Vec3 finish) {
    float start = wreck.z;
    for (const engine::Collider* hazard : HazardsAround(wreck, WreckRadius))
        start = std::max(start, hazard->bounds().max().z);
    const engine::Vec3 last = finish - engine::Forward * RoomBeforeFinish;
    // If the wreck is at z 100 and a hazard near it ends at 103.5, the first try is 104.5. With
    // the finish at 110 the last try is 106.5, and after that the place at 107 is taken without a
    // probe.
    for (int step = 1; start + static_cast<float>(step) < last.z; ++step) {
        const float z = start + static_cast<float>(step);
        for (const float x : Lanes) {
            // The probe at offset 0 has found ground here, so the result holds a value.
            if (IsClearAhead(x, z)) return *GroundAt(x, z);
        }
    }
    return last;
}

}  // namespace

void PlayerReviveController::Inject(engine::Injector& in) {
    GCController::Inject(in);
    in(reviveController, gameSceneState, virtualCameraController, captureController, vehicleController,
       characterFactory);
}

void PlayerReviveController::Construct() {
    if (!reviveController->available()) return;
    hub->Get<GCSgnl::PlayerSignals::AllCharactersKilled>().On(this, &PlayerReviveController::Offer);
    hub->Get<QJSgnl::ReviveSignals::Apply>().On(this, &PlayerReviveController::Revive);
    hub->Get<QJSgnl::ReviveSignals::Cancel>().On([this] { level()->Fail(); });
}

void PlayerReviveController::Offer() {
    if (_offering || !gameSceneState->IsIn<GameSceneState::Play>()) return;
    // One second chance a run: a run that could always be bought back could never be lost.
    if (_revived) {
        level()->Fail();
        return;
    }
    _offering = true;
    // Kept now, because the player can still move before the answer comes.
    _wipeOutPosition = levelFacade->playerView()->transform().position();
    reviveController->ShowWindow();
}

void PlayerReviveController::Revive() {
    if (!_offering || level()->completed()) return;
    _offering = false;
    _revived = true;

    PlayerView& player = *levelFacade->playerView();
    player.transform().setPosition(
        FindRevivePlace(_wipeOutPosition, levelFacade->finishLine()->transform().position()));
    player.rigidbody()->setVelocity({});
    player.setCanPickUpSoftCurrency(true);
    virtualCameraController->main->setFollow(&player.transform());

    // The wipe-out cleared the view's vehicle, so a new one must exist before a seat can be looked
    // up.
    vehicleController->Create(*vehicleController->dummyController->dummies().front(), false);
    Character* character = characterFactory->Create();
    captureController->characters.push_back(character);
    vehicleController->vehicleSpotController->SetToSpotImmediately(player.vehicleDummy()->FirstFreeSpot(), character);

    // Create sends no signal itself; this one hands the new vehicle to the move controllers.
    hub->Get<GCSgnl::PlayerSignals::PrevVehicle>().Dispatch(player.vehicleDummy());
    // Last, so that controllers switched on by Play find the vehicle and its passenger in place.
    gameSceneState->SetState<GameSceneState::Play>();
}

}  // namespace rollcall
