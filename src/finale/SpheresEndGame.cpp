/*
 * Runs the end game in which gems come from breaking spheres. The matrices deal each sphere its
 * number during construction; Run then subscribes to the spheres' Destructibles and starts the
 * charge, and each break spawns that many gem objects. The matrices don't ask to leave when
 * passed, so several spheres of one matrix can pay.
 */
#include "finale/SpheresEndGame.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/inject/Injector.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "finale/EndGame.h"
#include "finale/EndGameMultiplier.h"
#include "framework/currency/SoftCurrency3D.h"
#include "gameplay/barriers/Destructible.h"
#include "signals/SignalHub.h"
#include "tools/scene/TransformExtensions.h"

namespace rollcall {

void SphereMultiplier::Verify() {
    EndGameMultiplier::Verify();
    // Run dereferences this for each sphere, so a missing Destructible has to be caught
    // beforehand.
    if (!destructible()) throw engine::ContentError("it needs a Destructible on the same object");
}

Destructible* SphereMultiplier::destructible() const {
    return GetComponent<Destructible>();
}

void SpheresMatrix::Describe(engine::Fields& f) {
    f("_gemRanges", _gemRanges);
}

void SpheresMatrix::Construct(SignalHub* hub) {
    auto spheres = multipliers();
    engine::Random::Shuffle(spheres);
    DealGems(hub, spheres, _gemRanges);
}

void SpheresEndGameController::Inject(engine::Injector& in) {
    EndGameControllerOf::Inject(in);
    in(softCurrencyFactory);
}

void SpheresEndGameController::Run() {
    for (const SphereMultiplier* sphere : view->GetComponentsInChildren<SphereMultiplier>(engine::Inactive::Include)) {
        // Subscribed before the charge starts, so that no break goes unheard.
        sphere->destructible()->onDestruct.On(this, &SpheresEndGameController::OnMultiplierDestruct);
    }
    Charge(*view);
}

void SpheresEndGameController::OnMultiplierDestruct(Destructible* destructible) {
    const SphereMultiplier& sphere = *destructible->GetComponent<SphereMultiplier>();
    // DealGems assigned a whole number, so the cast loses nothing; a sphere with 0 spawns no gems.
    for (int i = 0; i < static_cast<int>(sphere.x()); ++i) {
        engine::Transform& gem = softCurrencyFactory->Create(view->gemTemplate())->transform();
        // The gem becomes the sphere's sibling rather than its child, so it doesn't shrink or
        // vanish with it. Sharing a parent also makes the sphere's local position valid for the
        // gem.
        gem.SetParent(sphere.transform().parent());
        TransformExtensions::Reset(gem);
        gem.setLocalPosition(sphere.transform().localPosition());
    }
}

void SpheresEndGameView::Describe(engine::Fields& f) {
    EndGameView::Describe(f);
    f.required("_gemTemplate", _gemTemplate);
}

std::vector<SpheresMatrix*> SpheresEndGameView::matrices() const {
    return GetComponentsInChildren<SpheresMatrix>(engine::Inactive::Include);
}

void SpheresEndGameView::Construct() {
    for (SpheresMatrix* matrix : matrices()) matrix->Construct(hub);
}

}  // namespace rollcall
