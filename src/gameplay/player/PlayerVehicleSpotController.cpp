/*
 * Seats characters, either at once or by an animated jump. Both entry points reserve the seat
 * first, and BecomePart then hangs the character on it. SetToSpot lets a newcomer jump in the
 * vehicle's space and then calls Set; one who has already landed skips the jump and goes straight
 * to Set, which eases him to the seat's origin. The tweens carry the character as their id, so a
 * new move or his death can stop them together.
 */
#include "gameplay/player/PlayerVehicleSpotController.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/inject/Injector.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "framework/effects/VFXStack.h"
#include "gameplay/GCController.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/GCStr.h"
#include "gameplay/characters/Character.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "gameplay/vehicles/VehicleDummySpot.h"
#include "tools/scene/TransformExtensions.h"

namespace rollcall {
namespace {

constexpr float SettleSeconds = 0.15f;

// The seat is his from this moment, even while he is still in the air.
void Reserve(VehicleDummySpot* spot, Character* character) {
    spot->Activate(character);
    character->onKill.Once([spot, character] {
        engine::Tweens::Kill(character);
        // He may have moved on since, and the seat be someone else's.
        if (spot->character() == character) spot->Deactivate();
    });
}

void BecomePart(VehicleDummySpot* spot, Character* character) {
    // From here on SetToSpot moves him without a jump.
    character->captureStarted = true;
    character->SetTrigger(spot->animationTrigger());
    character->transform().SetParent(&spot->transform());
    character->sensor()->setEnabled(false);
    if (spot->IsChangeColor()) {
        character->SetColor(spot->color());
    } else {
        // Clears a colour that an earlier seat may have given him.
        character->ResetColor();
    }
}

}  // namespace

void PlayerVehicleSpotController::Inject(engine::Injector& in) {
    GCController::Inject(in);
    in(vfxStack);
}

void PlayerVehicleSpotController::SetToSpotImmediately(VehicleDummySpot* spot, Character* character) {
    Reserve(spot, character);
    BecomePart(spot, character);
    character->captureCompleted = true;
    // After BecomePart, as the reset is relative to the new parent.
    TransformExtensions::Reset(character->transform());
}

void PlayerVehicleSpotController::SetToSpot(VehicleDummySpot* spot, Character* character, bool isLongJump) {
    // An unfinished move would pull him towards his former seat.
    engine::Tweens::Kill(character);
    Reserve(spot, character);
    character->captureCompleted = false;
    if (character->captureStarted) return Set(spot, character);

    // AppendJumpSeq takes this parent as the space of the jump.
    character->transform().SetParent(&levelFacade->playerView()->vehicleDummy()->transform());
    const engine::Sequence jump = engine::Sequence::Create().WithId(character);
    jump.AppendCallback([=] { isLongJump ? character->SetJumpLong() : character->SetJumpShort(); });
    AppendJumpSeq(spot, character, jump);
    jump.OnComplete([=, this] {
        Set(spot, character);
        SpawnChangeEffect(character);
    });
}

void PlayerVehicleSpotController::AppendJumpSeq(VehicleDummySpot* spot, Character* character,
                                                const engine::Sequence& seq) {
    // He jumps in the vehicle's space, and a seat may lie deeper in it, on a rotor or a track.
    engine::Transform& jumper = character->transform();
    const engine::Transform& vehicle = *jumper.parent();
    const engine::Vec3 position = vehicle.InverseTransformPoint(spot->transform().position());
    // The seat's rotation relative to the vehicle: with both turned about the same axis, 30
    // degrees for the vehicle and 90 for the seat leave 60.
    const engine::Vec3 angles = engine::Math::ToEuler(glm::inverse(vehicle.rotation()) * spot->transform().rotation());
    // Lasts 0.35 seconds: 0.1 waiting, 0.1 rising, 0.15 flying and turning together. The target is
    // fixed at the start, and Set closes the distance if the seat has moved since.
    seq.LinkTo(character)
        .AppendInterval(0.1f)
        .Append(engine::Tweens::MoveLocalY(jumper, 0.5f, 0.1f)
                    .Relative()
                    .WithEase(engine::Ease::InOutQuad)
                    .WithId(character))
        .Append(engine::Tweens::MoveLocal(jumper, position, 0.15f).WithId(character))
        .Join(engine::Tweens::RotateLocal(jumper, angles, 0.15f).WithEase(engine::Ease::Linear).WithId(character));
}

void PlayerVehicleSpotController::Set(VehicleDummySpot* spot, Character* character) {
    // The vehicle may have been replaced during the jump, and its seats with it.
    if (!engine::IsAlive(spot)) return;
    engine::Tweens::Kill(character);
    BecomePart(spot, character);
    engine::Transform& body = character->transform();
    engine::Tweens::Scale(body, 1, SettleSeconds).WithId(character).LinkTo(level());
    engine::Tweens::MoveLocal(body, {}, SettleSeconds).WithId(character).LinkTo(level());
    engine::Tweens::RotateLocal(body, {}, SettleSeconds).WithId(character).LinkTo(level()).OnComplete([character] {
        // Carries the id too, so that moving to another seat cancels it; otherwise it would mark
        // the new move complete too early. Undisturbed, it runs about 0.2 seconds after Set.
        engine::Tweens::DelayedCall(0.05f, [character] { character->captureCompleted = true; })
            .WithId(character)
            .LinkTo(character);
    });
}

void PlayerVehicleSpotController::SpawnChangeEffect(Character* character) {
    auto* effect = vfxStack->Spawn(GCStr::ChangeVFX, character->transform().position() + engine::Up);
    if (!effect) return;
    effect->particleSystem()->setShapeBody(character->body());
    // It rides with the vehicle, and goes with it when the vehicle is replaced; the pool then makes another.
    effect->transform().SetParent(&levelFacade->playerView()->vehicleDummy()->transform());
}

}  // namespace rollcall
