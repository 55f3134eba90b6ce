#include "gameplay/feedback/CaptureEffectController.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/inject/Injector.h"
#include "engine/render/Camera.h"
#include "framework/popups/PopUpView.h"
#include "framework/popups/PopUpsController.h"
#include "framework/popups/WorldSpaceToCanvasSpace.h"
#include "gameplay/GCController.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/settings/GCGameConfigs.h"
#include "gameplay/settings/GameSettings.h"
#include "signals/SignalHub.h"

namespace rollcall {

void CaptureEffectController::Inject(engine::Injector& in) {
    GCController::Inject(in);
    in(popUpsController, mainCamera, gameConfigs);
}

void CaptureEffectController::Construct() {
    hub->Get<GCSgnl::PlayerSignals::CaptureCharacter>().On([this] {
        ++_plusCount;
        _addTimestamp = engine::Time::time();
    });
    if (gameConfigs->excessCharacterToGem->value()) return;
    hub->Get<GCSgnl::PlayerSignals::NoSpaceToCaptureCharacter>().On(this, &CaptureEffectController::PopUpFull);
}

void CaptureEffectController::Tick() {
    constexpr float BurstGap = 0.2f;
    if (_plusCount > 0 && engine::Time::time() - _addTimestamp >= BurstGap) PopUpPlus(std::exchange(_plusCount, 0));
}

void CaptureEffectController::PopUpPlus(int amount) {
    PopUpText(fmt::format("+{}", amount), GameplaySettings::def()->plusNPopUp);
}

void CaptureEffectController::PopUpFull() {
    PopUpText("FULL", GameplaySettings::def()->fullPopUp);
}

void CaptureEffectController::PopUpText(std::string text, const GameplaySettings::CapturePopUp& style) {
    auto* popUp = popUpsController->Spawn<TextPopUpView>();
    if (!popUp) return;
    popUp->text()->setText(std::move(text));
    popUp->text()->setColor(style.color);
    popUp->text()->setFontSize(style.fontSize);
    TakeLane(popUp);
    PopUpMove(popUp);
}

// A pooled pop-up that is active again flies for whoever spawned it last.
bool CaptureEffectController::InFlight(const Lane& lane) const {
    return lane.popUp && lane.popUp->object().activeSelf();
}

// The middle lane first, then one to each side, then the same a line lower: all rise alike, so one that starts lower
// stays clear of those above it, and a lane waits for the one below it to clear before it is taken again. With all of
// them taken, the oldest is shared.
void CaptureEffectController::TakeLane(PopUpView* popUp) {
    constexpr std::array<engine::Vec2, LaneCount> Shift = {engine::Vec2(0, 0),  engine::Vec2(1, 0),
                                                           engine::Vec2(-1, 0), engine::Vec2(0, -1),
                                                           engine::Vec2(1, -1), engine::Vec2(-1, -1)};
    constexpr engine::Vec2 LaneSize(280, 130);  // in canvas units: "FULL" beside a "+12", and a line of either
    for (Lane& lane : _lanes) {
        if (lane.popUp == popUp) lane.popUp = nullptr;
    }
    constexpr int Columns = LaneCount / 2;
    auto taken = _lanes.begin();
    while (taken != _lanes.end()) {
        const auto index = taken - _lanes.begin();
        if (!InFlight(*taken) && (index >= Columns || !InFlight(_lanes.at(static_cast<std::size_t>(index + Columns)))))
            break;
        ++taken;
    }
    if (taken == _lanes.end())
        taken = std::ranges::min_element(_lanes, {}, [](const Lane& lane) { return lane.since; });
    *taken = {popUp, engine::Time::time()};

    const float scale = popUp->transform().worldScale().x;
    popUp->worldSpace()->offset = Shift.at(static_cast<std::size_t>(taken - _lanes.begin())) * LaneSize * scale;
}

void CaptureEffectController::PopUpMove(PopUpView* popUp) {
    WorldSpaceToCanvasSpace& placer = *popUp->worldSpace();
    placer.setCamera(mainCamera);
    placer.offsetWorld = engine::Up * 3.0f;
    placer.setWorldPosition(levelFacade->playerView()->transform().position());
    popUp->AnimateVar1(150);
}

}  // namespace rollcall
