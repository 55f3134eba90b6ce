/*
 * Pulls gems within a sphere around the player towards its centre. Each physics tick moves the
 * sphere to the player and steps the caught gems closer, while the costlier search for gems runs
 * only at intervals and refills the list that the ticks in between work through. The upgrade level
 * sets the sphere's radius, at construction and again after each level-up.
 */
#include "meta/upgrades/GemMagnetController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "framework/currency/SoftCurrency3D.h"
#include "gameplay/items/TrackItems.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/UpgradeModels.h"
#include "gameplay/settings/CharacterSettings.h"
#include "tools/math/VectorExtensions.h"

namespace rollcall {

namespace {
constexpr float SecondsBetweenQueries = 0.1f;
}

void GemMagnetController::Inject(engine::Injector& in) {
    GCController::Inject(in);
    in(gemMagnet, gemMagnetUpgradeModel);
}

void GemMagnetController::Construct() {
    _layerMask = engine::LayerMask::Of(engine::Layers::FromName("SoftCurrency3D"));
    // The list can take as many gems as one query returns colliders, so CatchGems need not
    // allocate during play.
    _caughtGems.reserve(_overlapResult.size());
    ValidateSphereRadius();
    gemMagnetUpgradeModel->onLevelUp.On(this, &GemMagnetController::ValidateSphereRadius);
}

void GemMagnetController::Dispose() {
    // The model's signal must not call a controller that has been disposed of.
    gemMagnetUpgradeModel->onLevelUp.Off(this, &GemMagnetController::ValidateSphereRadius);
}

void GemMagnetController::ValidateSphereRadius() {
    const int steps = gemMagnetUpgradeModel->maxLevel - 1;
    // Level 1 gives the smallest radius and the highest level the largest: level 3 of 5 is 2/4,
    // halfway between. A single-level upgrade has no steps to divide by and keeps the smallest.
    const float share =
        steps > 0 ? static_cast<float>(gemMagnetUpgradeModel->level() - 1) / static_cast<float>(steps) : 0;
    gemMagnet->sphereCollider->setRadius(VectorExtensions::LerpXY(CharacterSettings::def()->magnetRadiusMinMax, share));
}

void GemMagnetController::FixedTick() {
    const PlayerView* player = levelFacade->playerView();
    // While the player can't pick up gems, the pull and the cooldown both stand still.
    if (!player->canPickUpSoftCurrency()) return;
    const engine::Vec3 target = player->transform().position();
    // The sphere has to move before CatchGems, which takes its centre from the collider.
    gemMagnet->transform().setPosition(target);

    _overlapCooldown -= engine::Time::fixedDeltaTime();
    // The cooldown starts at 0, so the first tick searches at once; at a tick of 0.02 seconds the
    // next search comes about five ticks later.
    if (_overlapCooldown <= 0) {
        _overlapCooldown = SecondsBetweenQueries;
        CatchGems();
    }

    // The force works as a speed: 10 at a tick of 0.02 seconds moves a gem by up to 0.2. A gem
    // closer than that lands on the target instead of overshooting.
    const float reach = engine::Time::fixedDeltaTime() * CharacterSettings::def()->magnetForce;
    for (Gem* gem : _caughtGems) {
        // The list can be older than this tick, so a gem may have been destroyed or switched off
        // since the search.
        if (!engine::IsAlive(gem) || !gem->object().activeInHierarchy()) continue;
        engine::Rigidbody* body = gem->rigidbody();
        body->MovePosition(body->position() + engine::Math::ClampMagnitude(target - body->position(), 0, reach));
    }
}

void GemMagnetController::CatchGems() {
    const engine::SphereCollider* sphere = gemMagnet->sphereCollider;
    const size_t hits =
        engine::Physics::OverlapSphere(sphere->transform().position(), sphere->radius(), _overlapResult, _layerMask);
    _caughtGems.clear();
    // Entries past the number of hits are left over from earlier queries.
    for (const engine::Collider* hit : std::span(_overlapResult).first(hits)) {
        Gem* gem = hit->GetComponentInParent<Gem>();
        // A gem with several colliders is listed once.
        if (gem && std::ranges::find(_caughtGems, gem) == _caughtGems.end()) _caughtGems.push_back(gem);
    }
}

}  // namespace rollcall
