#include "gameplay/feedback/CaptureEffectController.h"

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
    PopUpMove(popUp);
}

void CaptureEffectController::PopUpMove(PopUpView* popUp) {
    WorldSpaceToCanvasSpace& placer = *popUp->worldSpace();
    placer.setCamera(mainCamera);
    placer.offsetWorld = engine::Up * 3.0f;
    placer.setWorldPosition(levelFacade->playerView()->transform().position());
    popUp->AnimateVar1(150);
}

}  // namespace rollcall
