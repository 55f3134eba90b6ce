/*
 * Turns trigger contacts into passengers. While active it listens to the player's trigger, finds
 * the character behind a collider and lets OnTouch filter it; an accepted one joins the shared
 * list and is announced by a signal, on which PlayerVehicleController looks for a seat.
 */
#include "gameplay/player/PlayerCaptureController.h"

#include <algorithm>

#include "engine/inject/Injector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/GCController.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/SpawnPoints.h"
#include "gameplay/player/PlayerVehicleController.h"
#include "gameplay/player/PlayerView.h"
#include "signals/SignalHub.h"

namespace rollcall {

void PlayerCaptureController::Inject(engine::Injector& in) {
    GCControllerSwitchableByState::Inject(in);
    in(vehicleController);
}

void PlayerCaptureController::Initialize() {
    PickableCharacters* pickable = levelFacade->pickableCharacters();
    if (!pickable) return;
    for (Character* character : pickable->characters()) character->SetWaving();
}

void PlayerCaptureController::ActivateInternal() {
    _touches =
        engine::Contacts::TriggerEnter(levelFacade->playerView()->object()).Subscribe([this](engine::Collider* other) {
            if (auto* character = other->GetComponentInParent<Character>()) OnTouch(character);
        });
}

void PlayerCaptureController::OnTouch(Character* character) {
    // The run goes on for a moment after a wipe-out, until its window is up; the wreck picks nobody up.
    if (characters.empty() || character->killed) return;
    if (std::ranges::count(characters, character) || std::ranges::count(_touchedCharacters, character)) return;
    // Noted before the space check, so one who is refused is not offered again when a seat comes
    // free.
    _touchedCharacters.push_back(character);
    if (!vehicleController->isHasSpace()) {
        hub->Get<GCSgnl::PlayerSignals::NoSpaceToCaptureCharacter>().Dispatch(character);
        return;
    }
    // Listed before the signal, because with all seats taken its handler compares the count with
    // the next vehicle's requirement: with 4 aboard and 5 required, the newcomer must already
    // count.
    characters.push_back(character);
    hub->Get<GCSgnl::PlayerSignals::CaptureCharacter>().Dispatch(character);
}

}  // namespace rollcall
