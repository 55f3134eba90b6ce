/*
 * Plays the scene's sounds in answer to hub signals. `Initialize` connects them in three ways:
 * one-shot events, series sounds that `Tick` keeps updating, and a looping vehicle hum with a
 * parameter that follows the current vehicle. The hum depends on two things, whether the run wants
 * it and whether sound is on, and `_humWanted` remembers the first while the second changes.
 */
#include "sound/SceneSfxController.h"

#include "engine/tween/Tweens.h"
#include "framework/QJSgnl.h"
#include "framework/levels/BonusLevelsModel.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/barriers/Destructible.h"
#include "gameplay/barriers/Wall.h"
#include "gameplay/ladder/VehicleDummyController.h"
#include "gameplay/ladder/VehicleMode.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/settings/GCGameConfigs.h"
#include "gameplay/vehicles/VehicleDummy.h"

namespace rollcall {
namespace {

using Player = GCSgnl::PlayerSignals;
using Vehicle = GCSgnl::VehicleDummySignals;

constexpr std::string_view VehicleParameter = "Vehicle";
constexpr float FirstHopDelay = 0.35f;
constexpr int PopsPerRebuild = 4;

}  // namespace

void SceneSfxController::Inject(engine::Injector& in) {
    SfxController::Inject(in);
    in(vehicleDummyController, gameConfigs).optional(bonusLevelsModel);
}

template <class Signal>
void SceneSfxController::PlayOn(const std::string& event) {
    // `event` is captured by copy, since the handler outlives this call. The lambda takes no
    // arguments, which lets it serve signals whatever they carry.
    hub->Get<Signal>().On([this, event] { PlayOneShot(event); });
}

template <class Signal>
void SceneSfxController::QueueOn(StepPitchingSfx& sound, int amount) {
    // `sound` is captured by reference, so it must live as long as the subscription: pass a
    // member, not a local. `enabled()` is asked at each signal, so a switch of the setting counts
    // from the next one.
    hub->Get<Signal>().On([this, &sound, amount] {
        if (enabled()) sound.Play(amount);
    });
}

void SceneSfxController::Initialize() {
    const SfxSettings::Scene& events = settings().scene;
    SetUpSeries();

    PlayOn<Player::CaptureCharacter>(events.characterCapture);
    PlayOn<Player::AllCharactersKilled>(events.killAllCharacters);
    // Without the optional model, as on a bonus level, the first hop gets no sound.
    if (bonusLevelsModel && !bonusLevelsModel->isCurrLevelBonus) {
        hub->Get<Player::Start>().Once(this, &SceneSfxController::OnStart);
    }
    hub->Get<QJSgnl::LevelSignals::Finish>().Once([this] { PlayOneShot(settings().scene.confetti); });
    QueueOn<GCSgnl::EndGameSignals::CharacterStand>(_characterTower);
    QueueOn<Player::NextVehicle>(_characterTower, PopsPerRebuild);
    QueueOn<Player::PrevVehicle>(_characterTower, PopsPerRebuild);
    QueueOn<GCSgnl::EndGameSignals::TouchMultiplier>(_stairTouch);
    PlayOn<GCSgnl::GCLevelItemSignals::ButtonPress>(events.levelButton);
    // The second subscription to the same signal: one press plays the button and then the gate, as
    // equal priorities keep their order.
    PlayOn<GCSgnl::GCLevelItemSignals::ButtonPress>(events.levelGate);
    QueueOn<QJSgnl::SoftCurrencySignals::Pick>(_gem);
    PlayOn<Player::Accelerate>(events.slopeAcc);
    PlayOn<Vehicle::TouchTrap>(events.touchTrap);
    hub->Get<Vehicle::TouchBarrier>().On(this, &SceneSfxController::OnTouchBarrier);
    // Read once: if the setting is off here, no hum is created and none of its handlers are
    // connected.
    if (gameConfigs->enableVehicleSounds->value()) SetUpVehicleLoop();
    PlayOn<Vehicle::MissileLaunch>(events.missileLaunch);
    PlayOn<Vehicle::MissileExplosion>(events.missileExplosion);
}

void SceneSfxController::Tick() {
    for (StepPitchingSfx* sound : {&_characterTower, &_stairTouch, &_gem}) sound->Update();
}

void SceneSfxController::Dispose() {
    _vehicleLoop.Stop(engine::StopMode::Immediate);
    _vehicleLoop.Release();
}

void SceneSfxController::SetUpSeries() {
    _characterTower.audioEvent = settings().scene.characterTower;
    _characterTower.maxAmount = 5;

    _stairTouch.audioEvent = settings().scene.stairTouch;
    _stairTouch.pitchStep = 0.05f;
    _stairTouch.minPlayDistance = 0.075f;
    _stairTouch.resetTime = -1;

    _gem.audioEvent = settings().scene.gem;
    _gem.resetTime = 0.4f;
}

// The first character is not captured: it hops aboard just after the start.
void SceneSfxController::OnStart() {
    if (!enabled()) return;
    engine::Tweens::DelayedCall(FirstHopDelay, [this] {
        PlayOneShot(settings().scene.characterCapture);
    }).LinkTo(levelFacade);
}

void SceneSfxController::OnTouchBarrier(Barrier* barrier) {
    // The order decides: a wall or block with a `Glass` component still gets the wall sound. A
    // null barrier fails every cast, so `GetComponent` is not reached and nothing plays.
    if (dynamic_cast<Wall*>(barrier) || dynamic_cast<Block*>(barrier)) {
        PlayOneShot(settings().scene.hiwWall);
    } else if (dynamic_cast<Destructible*>(barrier) && barrier->GetComponent<Glass>()) {
        PlayOneShot(settings().scene.glassShatter);
    }
}

// The hum runs from the scene's start; it is silent until the run gives it a vehicle.
void SceneSfxController::SetUpVehicleLoop() {
    _vehicleLoop = engine::Audio::CreateInstance(settings().scene.vehicles);
    // Looked up once and kept. If the event or the parameter is not found, `FollowVehicle` does
    // nothing.
    if (_vehicleLoop.event()) _vehicleParameter = _vehicleLoop.event()->FindParameter(VehicleParameter);
    HumFor(true);

    hub->Get<Player::Start>().On([this] { FollowVehicle(levelFacade->playerView()->vehicleDummy()); });
    // The fade-out handlers below leave `_humWanted` false, so a revive has to ask for the hum
    // again. The parameter is set first, so the loop restarts with the right vehicle.
    hub->Get<QJSgnl::ReviveSignals::Apply>().On([this] {
        FollowVehicle(levelFacade->playerView()->vehicleDummy());
        HumFor(true);
    });
    hub->Get<Player::NextVehicle>().On(this, &SceneSfxController::FollowVehicle);
    hub->Get<Player::PrevVehicle>().On(this, &SceneSfxController::FollowVehicle);

    // All three signals get a copy of this closure, so it may go out of scope here.
    const auto fadeOut = [this] { HumFor(false); };
    hub->Get<Player::AllCharactersKilled>().On(fadeOut);
    hub->Get<Player::Disassemble>().On(fadeOut);
    hub->Get<QJSgnl::LevelSignals::Restart>().On(fadeOut);
    hub->Get<QJSgnl::UserSettingsSignals::SwitchSounds>().On(this, &SceneSfxController::OnSwitchSounds);
}

// A player who turns the sound off hears nothing, the hum included.
void SceneSfxController::HumFor(bool wanted) {
    // Stored even while sound is off: after `HumFor(true)` in silence, `OnSwitchSounds(true)`
    // finds the wish and starts the loop.
    _humWanted = wanted;
    if (wanted && enabled()) {
        _vehicleLoop.Start();
    } else {
        _vehicleLoop.Stop(engine::StopMode::FadeOut);
    }
}

void SceneSfxController::OnSwitchSounds(bool on) {
    // After a fade-out, turning sound on must not bring the hum back, and turning it off leaves
    // the fade to finish.
    if (!_humWanted) return;
    if (on) {
        _vehicleLoop.Start();
    } else {
        _vehicleLoop.Stop(engine::StopMode::Immediate);
    }
}

void SceneSfxController::FollowVehicle(VehicleDummy* dummy) {
    // With no vehicle the parameter keeps its last value.
    if (!_vehicleParameter || !dummy) return;
    _vehicleLoop.SetParameter(*_vehicleParameter, static_cast<float>(SoundEventParamOf(*dummy)));
}

// A vehicle without a sound of its own borrows that of its rung's main vehicle.
int SceneSfxController::SoundEventParamOf(const VehicleDummy& dummy) const {
    // Zero means no sound of its own. A dummy with 0 on a rung whose main vehicle has 3 gives 3;
    // with no mode or no main dummy the result stays 0. A main vehicle's own 0 is returned as it
    // is, with no further search.
    if (dummy.soundEventParam() != 0) return dummy.soundEventParam();
    const VehicleMode* mode = vehicleDummyController->GetModeByDummy(&dummy);
    return mode && mode->main.dummy ? mode->main.dummy->soundEventParam() : 0;
}

}  // namespace rollcall
