/*
 * Answers each NoSpaceToCaptureCharacter signal by hiding the character and placing a pooled gem
 * where it stood.
 */
#include "gameplay/items/ExcessCharacterToGemController.h"

#include "engine/inject/Injector.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/currency/SoftCurrency3D.h"
#include "gameplay/GCController.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/characters/Character.h"
#include "gameplay/items/CaptureMonitor.h"
#include "signals/SignalHub.h"

namespace rollcall {

void ExcessCharacterToGemController::Inject(engine::Injector& in) {
    GCController::Inject(in);
    in(gemPool);
}

void ExcessCharacterToGemController::Construct() {
    hub->Get<GCSgnl::PlayerSignals::NoSpaceToCaptureCharacter>().On([this](Character* character) {
        const engine::Transform* group = character->transform().parent();
        // Children of such a monitor are left alone: it switches them on and off itself and may
        // put its own gems in their places, so a gem from here could double up.
        if (group && group->GetComponent<MaxToVehicleCaptureMonitor>()) return;
        character->object().SetActive(false);
        gemPool->Spawn()->transform().setPosition(character->transform().position());
    });
}

}  // namespace rollcall
