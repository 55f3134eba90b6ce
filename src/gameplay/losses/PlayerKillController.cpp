/*
 * Kills the characters the player has aboard, all together on touching a dead zone or one by one
 * on request, and can flash a post-process volume. The dead are taken out of captureController's
 * list, and DispatchAboutKilling reads what is left there to choose its signal. KillAll sends that
 * signal itself; KillCapturedCharacter does not. The push that throws a body waits for its
 * ragdoll's death event.
 */
#include "gameplay/losses/PlayerKillController.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/debug/Gui.h"
#include "engine/inject/Injector.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Ragdoll.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "gameplay/GCController.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/barriers/Hazards.h"
#include "gameplay/characters/Character.h"
#include "gameplay/player/PlayerCaptureController.h"
#include "gameplay/player/PlayerView.h"
#include "signals/SignalHub.h"

namespace rollcall {
namespace {

constexpr float BlastRadius = 8;

// The callback runs after this function has returned, so it owns the push and holds the ragdoll
// pointer by value.
void WhenLimp(Character* character, std::function<void(engine::Body&)> push) {
    engine::Ragdoll* ragdoll = character->ragdoll();
    ragdoll->onDeath().Subscribe([ragdoll, push = std::move(push)] {
        for (engine::Body* limb : ragdoll->bodies()) push(*limb);
    });
}

void TossAside(engine::Body& limb) {
    // A tenth of the speed is kept, 20 becoming 2, so the toss is not drowned by the motion the
    // limb already had.
    limb.setVelocity(limb.velocity() * 0.1f);
    const float force = engine::Random::Range(-1.5f, 1.5f);
    // A random point on a sphere of radius 0.75 whose centre is 0.8 behind the limb. It thus lies
    // 0.05 to 1.55 behind and never in front. Each limb draws its own, so they scatter.
    const engine::Vec3 origin = limb.position() + engine::Random::OnUnitSphere() * 0.75f - engine::Forward * 0.8f;
    limb.AddExplosionForce(force, origin, BlastRadius, static_cast<float>(engine::Random::Range(4, 8)),
                           engine::ForceMode::VelocityChange);
}

}  // namespace

void PlayerKillController::Inject(engine::Injector& in) {
    GCControllerSwitchableByState::Inject(in);
    in(captureController, mainCamera, killVolume);
}

void PlayerKillController::ActivateInternal() {
    _deadZones =
        engine::Contacts::TriggerEnter(levelFacade->playerView()->object()).Subscribe([this](engine::Collider* other) {
            if (!other->GetComponent<DeadZone>()) return;
            // Ends the subscription before the killing, so a second dead zone cannot start KillAll
            // again until the next activation.
            _deadZones.Dispose();
            KillAll();
        });
}

void PlayerKillController::KillAll() {
    PlayerView& player = *levelFacade->playerView();
    player.setCanPickUpSoftCurrency(false);
    // Worked out once, 3 behind the player, so that all the bodies are thrown from the same point
    // even if the player moves on before they go limp.
    const engine::Vec3 blast = player.transform().position() - engine::Forward * 3.0f;
    auto& aboard = captureController->characters;
    // Works on the shared list itself, from the back, so pop_back drops just the character killed.
    // The list is empty afterwards, which makes the dispatch below report AllCharactersKilled.
    while (!aboard.empty()) {
        Character* character = aboard.back();
        character->Kill(false, 0.02f);
        aboard.pop_back();
        WhenLimp(character, [blast](engine::Body& limb) {
            limb.AddExplosionForce(20, blast, BlastRadius, 2, engine::ForceMode::VelocityChange);
        });
    }
    DispatchAboutKilling();
}

void PlayerKillController::KillCapturedCharacter(Character* character, float killDuration) {
    // The erase doubles as the check: a character who is not aboard is logged and otherwise left
    // alone.
    if (std::erase(captureController->characters, character) == 0)
        return engine::Log::Error("Character {} is not captured", character->name());
    character->ResetColor();
    character->Kill(true, killDuration);
    WhenLimp(character, TossAside);
}

void PlayerKillController::KillLastCharacterAndCastToCamera() {
    // The pointer is passed by value, so it outlasts the erasure of its list entry. With nobody
    // aboard nothing happens.
    if (!captureController->characters.empty()) KillCapturedCharacter(captureController->characters.back(), -1);
}

void PlayerKillController::DispatchAboutKilling() {
    // Call it after the dead have left the list: with one of two killed it sends KillCharacters,
    // and with the last one gone AllCharactersKilled.
    if (captureController->characters.empty()) {
        hub->Get<GCSgnl::PlayerSignals::AllCharactersKilled>().Dispatch();
    } else {
        hub->Get<GCSgnl::PlayerSignals::KillCharacters>().Dispatch();
    }
}

void PlayerKillController::VolumeEffect() {
    // Stops a flash still running, found by the id given below, or two sequences would write the
    // weight at once. The new one starts from the weight left behind: broken off at 0.7, it rises
    // from 0.7 to 1 in 0.4 seconds and falls to 0 in 0.2.
    engine::Tweens::Kill(killVolume);
    killVolume->object().SetActive(true);
    const auto weigh = [volume = killVolume](float weight) { volume->setWeight(weight); };
    engine::Sequence::Create()
        .WithId(killVolume)
        .IgnoreTimeScale()
        .Append(engine::Tweens::Value(killVolume->weight(), 1, 0.4f, weigh))
        .Append(engine::Tweens::Value(1, 0, 0.2f, weigh))
        .OnComplete([this] { killVolume->object().SetActive(false); });
}

}  // namespace rollcall
