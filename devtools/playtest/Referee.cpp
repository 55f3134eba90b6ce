#include "playtest/Referee.h"

#include <cctype>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "finale/EndGame.h"
#include "finale/FinishController.h"
#include "framework/QJSgnl.h"
#include "framework/currency/SoftCurrencyController.h"
#include "framework/levels/BonusLevelsModel.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/player/PlayerCaptureController.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/states/GameSceneState.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "playtest/Bots.h"
#include "signals/SignalHub.h"
#include "tools/input/EventCatcher.h"
#include "ui/windows/LevelEndWindow.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr float SecondsBetweenLooks = 0.25f;
// Where a window that goes on at a tap anywhere, or the track, is looked for.
constexpr engine::IVec2 Taps{5, 9};

// A tap there reaches a window that goes on at a tap anywhere, or the track while it waits to start the run.
bool TapAnywhereLeadsOn(Vec2 place, const std::optional<Stage>& stage) {
    const auto& events = engine::Service<engine::EventSystem>();
    if (const engine::SceneObject* target = events.ClickTargetAt(place)) {
        // Buttons have been judged on their own, as a player sees them.
        if (target->GetComponent<engine::Button>()) return false;
        if (const auto* window = target->GetComponent<rollcall::LevelEndWindow>()) return window->allowOnClick;
        return true;
    }
    const engine::SceneObject* hit = events.Raycast(place);
    const auto* track = hit ? hit->GetComponent<rollcall::EventCatcher>() : nullptr;
    return track && track->blockers.empty() && stage &&
           stage->Get<rollcall::GameSceneState>().IsIn<rollcall::GameSceneState::Start>();
}

// Whether the player can go on from this screen: while a run is played it goes on by itself, and otherwise some tap
// on what is on top must lead somewhere.
bool HasWayOn(const std::optional<Stage>& stage) {
    if (stage && stage->driving()) return true;
    if (!TappableButtons().empty()) return true;
    const Vec2 screen(engine::Screen::size());
    for (int row = 0; row < Taps.y; ++row) {
        for (int column = 0; column < Taps.x; ++column) {
            if (TapAnywhereLeadsOn((Vec2(column, row) + 0.5f) / Vec2(Taps) * screen, stage)) return true;
        }
    }
    return false;
}

// What is on top in the middle of the screen: a window, or whatever stops the pointer there.
std::string Uppermost() {
    const engine::SceneObject* hit =
        engine::Service<engine::EventSystem>().Raycast(Vec2(engine::Screen::size()) / 2.0f);
    if (!hit) return "nothing";
    if (const auto* window = hit->GetComponentInParent<rollcall::UIWindow>()) return window->id();
    return hit->name();
}

}  // namespace

using engine::Json;

std::optional<Json> Referee::Watch(float seconds) {
    _sinceOutcome += seconds;
    const std::optional<Stage> stage = Stage::Current();
    if (stage && _level.get() != stage->level) Begin(*stage);
    if (stage && !_run.reported) {
        Follow(*stage, seconds);
        if (stage->level->completed()) return Report(stage, stage->level->failed() ? "failed" : "won");
    }
    if (_patience && _sinceOutcome > *_patience) return Report(stage, "stalled");
    if (Trapped(stage) > MostSecondsTrapped) {
        Json report = Report(stage, "stalled");
        report.Set("trapped", Uppermost());
        _trapped = 0;
        return report;
    }
    return std::nullopt;
}

float Referee::Trapped(const std::optional<Stage>& stage) {
    // The game's own seconds: they stand still while a video or an interstitial plays out by itself.
    const float seconds = engine::Time::unscaledTime() - std::exchange(_gameTime, engine::Time::unscaledTime());
    _untilNextLook -= seconds;
    if (_untilNextLook <= 0) {
        _untilNextLook = SecondsBetweenLooks;
        _hasWayOn = HasWayOn(stage);
    }
    _trapped = _hasWayOn ? 0 : _trapped + seconds;
    _mostTrapped = std::max(_mostTrapped, _trapped);
    return _trapped;
}

void Referee::Begin(const Stage& stage) {
    _level = stage.level;
    _run = {.level = rollcall::LevelManager::instance().levelNumber() + 1,
            .bonus = stage.Get<rollcall::BonusLevelsModel>().isCurrLevelBonus};
    _run.aboard = stage.Get<rollcall::PlayerCaptureController>().count();
    rollcall::SignalHub& hub = stage.Get<rollcall::SignalHub>();
    hub.Get<rollcall::GCSgnl::PlayerSignals::CaptureCharacter>().On([this] {
        ++_run.captured;
        ++_run.aboard;
    });
    hub.Get<rollcall::QJSgnl::IUIWindowSignals::ShowComplete>().On([this] { ++_windowsShown; });
}

void Referee::Follow(const Stage& stage, float seconds) {
    rollcall::PlayerView& player = *stage.Get<rollcall::GCLevelFacade>().playerView();
    const Json vehicle = player.vehicleDummy()->id();
    if (_run.vehicles.size() == 0 || _run.vehicles.items().back() != vehicle) _run.vehicles.Append(vehicle);

    const int aboard = player.captureController->count();
    _run.lost += std::max(_run.aboard - aboard, 0);
    _run.aboard = aboard;
    if (!stage.Get<rollcall::GameSceneState>().IsIn<rollcall::GameSceneState::Start>()) _run.seconds += seconds;
    for (int axis = 0; axis < 3; ++axis) Digest(std::llround(player.transform().position()[axis] * 1000));
}

Json Referee::Report(const std::optional<Stage>& stage, const char* outcome) {
    _run.reported = true;
    _sinceOutcome = 0;
    Digest(outcome[0]);
    Json report = Json::Object({{"level", _run.level},
                                {"bonus", _run.bonus},
                                {"outcome", outcome},
                                {"endGame", {}},
                                {"vehicles", _run.vehicles},
                                {"captured", _run.captured},
                                {"lost", _run.lost}});
    if (!stage) return report;

    if (const auto* endGame = stage->Get<rollcall::FinishController>().endGame(); endGame && stage->level->finished()) {
        std::string name = endGame->name();
        name[0] = static_cast<char>(std::tolower(name[0]));
        report.Set("endGame", name);
    }
    auto& gems = stage->Get<rollcall::SoftCurrencyController>();
    report.Set("gems", gems.collectedDuringLevel());
    report.Set("multiplier", gems.multiplier());
    report.Set("balance", gems.earned());
    report.Set("seconds", engine::Math::Round(_run.seconds, 1));
    return report;
}

void Referee::Digest(std::int64_t value) {
    _hash = (_hash ^ static_cast<std::uint64_t>(value)) * 0x100000001b3;
}

std::string Referee::hash() const {
    return fmt::format("{:016x}", _hash);
}

}  // namespace playtest
