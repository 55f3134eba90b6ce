/*
 * Measures how far the player has come along z from its starting point to the finish line, and
 * writes that to the progress model every frame until the level is finished.
 */
#include "gameplay/levels/LevelProgressController.h"

#include "engine/assets/AssetRef.h"
#include "engine/core/Math.h"
#include "engine/inject/Injector.h"
#include "engine/scene/Transform.h"
#include "engine/streams/Streams.h"
#include "framework/QJSgnl.h"
#include "framework/levels/Level.h"
#include "framework/progress/LevelProgressModel.h"
#include "gameplay/GCController.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/levels/FinishLine.h"
#include "gameplay/player/PlayerView.h"
#include "signals/SignalHub.h"

namespace rollcall {

void LevelProgressController::Inject(engine::Injector& in) {
    GCController::Inject(in);
    in.optional(model);
}

void LevelProgressController::Construct() {
    if (!model) return;
    const engine::Transform* player = &levelFacade->playerView()->transform();
    // Both ends are read once, while the player's position is read anew each frame. From 0 to 200,
    // a player at 50 gives 0.25.
    const float startZ = player->position().z;
    const float finishZ = levelFacade->finishLine()->transform().position().z;
    engine::Streams::EveryFrame()
        .UntilDestroyed(level())
        .TakeWhile([this] { return !level()->finished(); })
        .Subscribe([=, this] { model->setProgress(engine::Math::InverseLerp(startZ, finishZ, player->position().z)); });
    // The frame updates stop with the level, perhaps short of the line, so the full value is set
    // here.
    hub->Get<QJSgnl::LevelSignals::Finish>().On([this] { model->setProgress(1); });
}

}  // namespace rollcall
