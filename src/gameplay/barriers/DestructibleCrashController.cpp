/*
 * Swaps a destructible for one of its broken variants and sends the pieces flying, either along a
 * direction after a crash or away from a point after an explosion. Both ways go through Destruct,
 * then announce onDestruct and destroy the whole. Crashed pieces also wait in a list until
 * FixedTick has limited their speed once.
 */
#include "gameplay/barriers/DestructibleCrashController.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "gameplay/barriers/Destructible.h"
#include "tools/collections/ArrayExtensions.h"

namespace rollcall {

void Blast::Push(engine::Rigidbody& body, engine::Vec3 position) const {
    const engine::Vec3 center = position + engine::Random::OnUnitSphere() * 2.0f;
    const float reach = radius + static_cast<float>(engine::Random::Range(-3, 3));
    body.AddExplosionForce(force, center, reach, upwardsModifier + engine::Random::Range(-0.5f, 0.5f),
                           engine::ForceMode::VelocityChange);
}

void DestructibleCrashController::Crash(Destructible* destructible, engine::Vec3 normal, float force) {
    if (!destructible->canBeCrashed() || destructible->isDestroyed()) return;
    for (engine::Rigidbody* piece : Destruct(destructible)) {
        piece->AddForce(normal * force, engine::ForceMode::VelocityChange);
        // The force shows in the velocity only after a physics step, so the limit has to wait for
        // FixedTick.
        _toClampVelocity.push_back(piece);
    }
    destructible->onDestruct.Dispatch(destructible);
    destructible->Destroy();
}

void DestructibleCrashController::Explode(Destructible* destructible, engine::Vec3 explosionPosition, Blast blast) {
    if (destructible->destructed().empty()) return;
    // The capture runs Destruct right away, so the pieces stand in place for 0.05 seconds before
    // the whole goes and the blast hits them.
    engine::Tweens::DelayedCall(0.05f, [=, pieces = Destruct(destructible)] {
        if (!destructible->isDestroyed()) destructible->Destroy();
        for (engine::Rigidbody* piece : pieces) blast.Push(*piece, explosionPosition);
        destructible->onDestruct.Dispatch(destructible);
    }).LinkTo(level());
}

// Leaves the whole untouched; removing it is the caller's job.
std::vector<engine::Rigidbody*> DestructibleCrashController::Destruct(const Destructible* destructible) {
    const engine::SceneObject* variant = ArrayExtensions::Random(destructible->destructed());
    if (!variant) return {};
    const engine::Transform& whole = destructible->transform();
    const engine::SceneObject* pieces = engine::Instantiate(*variant, nullptr, [&](engine::SceneObject& made) {
        made.transform().setPosition(whole.position());
        made.transform().setRotation(whole.rotation());
    });
    return pieces->GetComponentsInChildren<engine::Rigidbody>();
}

void DestructibleCrashController::FixedTick() {
    constexpr float SlowestPiece = 2, FastestPiece = 15;
    std::erase_if(_toClampVelocity, [](engine::Rigidbody* piece) {
        if (!engine::IsAlive(piece)) return true;
        // A piece at rest has no direction to scale, so it stays listed until it moves.
        if (piece->velocity() == engine::Vec3()) return false;
        // Keeps the direction: a speed of 40 becomes 15, and 0.5 becomes 2.
        piece->setVelocity(engine::Math::ClampMagnitude(piece->velocity(), SlowestPiece, FastestPiece));
        return true;
    });
}

}  // namespace rollcall
