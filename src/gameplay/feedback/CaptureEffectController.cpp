#include "gameplay/feedback/CaptureEffectController.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/canvas/Text.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/inject/Injector.h"
#include "engine/render/Camera.h"
#include "framework/popups/PopUpsController.h"
#include "gameplay/GCController.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/settings/GCGameConfigs.h"
#include "gameplay/settings/GameSettings.h"
#include "signals/SignalHub.h"
#include "ui/currency/WorldSpaceToCanvasSpace.h"
#include "ui/widgets/PopUpView.h"

namespace rollcall {
namespace {

// About as long as a pop-up rises and fades.
constexpr float ShowsFor = 1.0f;

}  // namespace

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
    // Bursts that follow closely on each other add up in one pop-up; two would overlap as they rise.
    constexpr float JoinsWithin = 0.75f;
    const float now = engine::Time::time();
    if (_plus && now - _plusTimestamp < JoinsWithin) {
        _plusShown += amount;
        _plus->text()->setText(fmt::format("+{}", _plusShown));
        return;
    }
    _plus = PopUpText(fmt::format("+{}", amount), GameplaySettings::def()->plusNPopUp);
    if (!_plus) return;
    _plusShown = amount;
    _plusTimestamp = now;
    _plusStart = _plus->transform().position().y;
}

void CaptureEffectController::PopUpFull() {
    // A crowd that finds no seat is turned away one by one; a word for each would pile up into a smear.
    const float now = engine::Time::time();
    if (now - _fullTimestamp < ShowsFor) return;
    _fullTimestamp = now;
    // A line above the "+n" of those who took the last seats, whether that is already rising or yet to come.
    constexpr float Line = 130;
    float lift = Line;
    if (_plus && now - _plusTimestamp < ShowsFor)
        lift += std::max(0.0f, (_plus->transform().position().y - _plusStart) / _plus->transform().worldScale().y);
    PopUpText("FULL", GameplaySettings::def()->fullPopUp, lift);
}

TextPopUpView* CaptureEffectController::PopUpText(std::string text, const GameplaySettings::CapturePopUp& style,
                                                  float lift) {
    auto* popUp = popUpsController->Spawn<TextPopUpView>();
    if (!popUp) return nullptr;
    popUp->text()->setText(std::move(text));
    popUp->text()->setColor(style.color);
    popUp->text()->setFontSize(style.fontSize);
    PopUpMove(popUp, lift);
    return popUp;
}

void CaptureEffectController::PopUpMove(PopUpView* popUp, float lift) {
    WorldSpaceToCanvasSpace& placer = *popUp->worldSpace();
    placer.setCamera(mainCamera);
    placer.offsetWorld = engine::Up * 3.0f;
    placer.offset = {0, lift * popUp->transform().worldScale().y};
    placer.setWorldPosition(levelFacade->playerView()->transform().position());
    popUp->AnimateVar1(150);
}

}  // namespace rollcall
