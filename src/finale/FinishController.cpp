/*
 * Brings in the end game in two asynchronous steps, loading a template and then instantiating it
 * under the finish line, while the level moves towards its Finish state on its own schedule. Both
 * sides call TryRun, so whichever is ready last starts the end game. _endGameAR records that a
 * choice was made, _endGame that the instance exists. A failure in either step ends in GiveUp,
 * which throws.
 */
#include "finale/FinishController.h"

#include <algorithm>

#include "engine/assets/AssetRef.h"
#include "engine/core/Error.h"
#include "engine/inject/Container.h"
#include "engine/inject/Injector.h"
#include "engine/scene/SceneObject.h"
#include "finale/EndGame.h"
#include "gameplay/GCController.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/GCStr.h"
#include "gameplay/ladder/VehicleDummyController.h"
#include "gameplay/ladder/VehicleMode.h"
#include "gameplay/levels/FinishLine.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/settings/GCGameConfigs.h"
#include "gameplay/settings/GameSettings.h"
#include "signals/SignalHub.h"
#include "tools/scene/TransformExtensions.h"

namespace rollcall {
namespace {

// Past the finish line nothing but the end game can end the level.
void GiveUp(const std::string& reason) {
    throw engine::FatalError("The end game cannot be loaded: " + reason);
}

}  // namespace

void FinishController::Inject(engine::Injector& in) {
    GCControllerSwitchableByState::Inject(in);
    in(container, vehicleDummyController, gameConfigs);
}

void FinishController::Construct() {
    AddActivationStates({GCStr::Finish});
    AddDeactivationStates({GCStr::End});
    hub->Get<GCSgnl::EndGameSignals::Prepare>().Once(this, &FinishController::Prepare);
}

void FinishController::Dispose() {
    // _endGame is still null if the instance was never built, and then there is nothing to
    // release.
    if (_endGame) engine::AssetRef::ReleaseInstance(&_endGame->object());
}

void FinishController::ActivateInternal() {
    // A revive may have put the player down beyond the preparation trigger.
    Prepare();
    TryRun();
}

void FinishController::Prepare() {
    // The reference is set before loading ends, so a second call, from the signal or from
    // activation, neither chooses again nor starts another load.
    if (_endGameAR) return;
    _endGameAR = ChooseVariant();
    // From its second use on, the template is still loaded, and made inactive: its instance is started at once.
    if (_endGameAR.isLoaded()) return CreateEndGame(_endGameAR);
    const auto create = [this](EndGameView& variant) {
        // Its instances must not wake before they are injected.
        variant.object().SetActive(false);
        CreateEndGame(_endGameAR);
    };
    _endGameAR.LoadAsync<EndGameView>(create, GiveUp);
}

engine::AssetRef FinishController::ChooseVariant() const {
    const GameplaySettings::EndGames& endGames = GameplaySettings::def()->endGames;
    const VehicleMode* mode = vehicleDummyController->GetModeByDummy(levelFacade->playerView()->vehicleDummy());
    // A vehicle dummy without a mode gets the default variant, and so does everyone while variants
    // are switched off in the configs.
    if (!mode || !gameConfigs->enableEndGameVariants->value()) return endGames.defaultVariant;
    for (const auto& variant : endGames.variants) {
        // Modes are matched by name and the first match wins: a mode listed under two variants
        // gets the earlier one.
        if (std::ranges::count(variant.vehicleModes, mode->name(), &VehicleMode::name) > 0)
            return variant.variantTemplate;
    }
    return endGames.defaultVariant;
}

void FinishController::CreateEndGame(const engine::AssetRef& variantAR) {
    const auto setUp = [this](engine::SceneObject& instance) {
        _endGame = instance.GetComponent<EndGameView>();
        // The finish line's transform is the parent, so the end game's place is relative to it.
        TransformExtensions::ResetPosition(instance.transform());
        _endGame->AppearAnimation();
        instance.SetActive(true);
        container->InjectObject(instance);
        TryRun();
    };
    variantAR.InstantiateAsync(&levelFacade->finishLine()->transform(), setUp, GiveUp);
}

void FinishController::TryRun() {
    if (_endGame && isActive()) _endGame->Run();
}

}  // namespace rollcall
