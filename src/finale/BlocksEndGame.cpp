/*
 * Runs an end game in which the first block hit decides the gem multiplier. The view hands its
 * colours to the rows, which paint, arm and shuffle their blocks, and the controller drives the
 * player towards them. A hit goes out as TouchMultiplier: the other blocks answer by shrinking and
 * going inert, while the controller stops the vehicle, moves the camera in and sets the
 * multiplier. A block's value also picks its colour, so Verify checks the two against each other.
 */
#include "finale/BlocksEndGame.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/camera/CameraMoves.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/inject/Injector.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "finale/EndGame.h"
#include "finale/EndGameMultiplier.h"
#include "framework/controls/SlideControl.h"
#include "framework/currency/SoftCurrencyController.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/characters/ObjectCreateController.h"
#include "signals/SignalHub.h"

namespace rollcall {
namespace {

constexpr float Speed = 18;
constexpr float CloseUpDistance = 10;

// The cast drops the fraction: 2 gives index 0, 3.5 gives 1, and 1.5 gives -1, which Verify
// rejects.
int ColorIndex(const BlockMultiplier& block) {
    return static_cast<int>(block.x()) - 2;
}

}  // namespace

void BlockMultiplier::Construct(SignalHub* hub) {
    EndGameMultiplier::Construct(hub);
    hub->Get<GCSgnl::EndGameSignals::TouchMultiplier>().Once([this] {
        // The block that was hit sets its touched flag before it dispatches, so it leaves here and
        // keeps its own animation.
        if (touched()) return;
        engine::Tweens::Scale(transform(), transform().localScale() * 0.75f, 0.3f)
            .WithEase(engine::Ease::Linear)
            .WithDelay(engine::Random::Range(0.05f, 0.1f));
        // Takes effect at once rather than after the delayed shrink, so a neighbour cannot score
        // in the meantime.
        MakeInert();
    });
}

void BlockMultiplier::AnimateTouch() {
    Flash(1).WithEase(engine::Ease::InQuad);
    engine::Tweens::Scale(transform(), 1.25f, 0.5f).WithEase(engine::Ease::OutBack);
}

void BlocksRow::Describe(engine::Fields& f) {
    f.required("_blocks", _blocks);
}

void BlocksRow::Construct(SignalHub* hub, const std::vector<engine::Color>& colors) {
    std::vector<engine::Transform*> standing;
    for (BlockMultiplier* block : _blocks) {
        // Inactive blocks are neither armed nor shuffled, and their places stay out of the deal.
        if (!block->object().activeSelf()) continue;
        block->SetColor(colors.at(ColorIndex(*block)));
        block->Construct(hub);
        // Setting the value it already has rewrites the label to match it.
        block->SetX(block->x());
        standing.push_back(&block->transform());
    }
    ShufflePlaces(standing);
}

void BlocksEndGameView::Describe(engine::Fields& f) {
    EndGameView::Describe(f);
    f.required("_blockColors", _blockColors);
}

void BlocksEndGameView::Verify() {
    // OnTouch uses this component without a null check.
    if (!vCam()->GetComponent<engine::CameraFraming>()) throw engine::ContentError("its camera needs a CameraFraming");
    for (const BlockMultiplier* block : GetComponentsInChildren<BlockMultiplier>()) {
        const int index = ColorIndex(*block);
        if (index < 0 || index >= std::ssize(_blockColors))
            throw engine::ContentError(fmt::format("_blockColors has no colour for the value {}", block->x()));
    }
}

void BlocksEndGameView::Construct() {
    for (BlocksRow* row : GetComponentsInChildren<BlocksRow>()) row->Construct(hub, _blockColors);
}

void BlocksEndGameController::Inject(engine::Injector& in) {
    EndGameControllerOf::Inject(in);
    in(objectCreateController);
}

void BlocksEndGameController::Run() {
    Drive(Axis2D::X, Speed);
    objectCreateController->CreateGems(view->transform());
    hub->Get<GCSgnl::EndGameSignals::TouchMultiplier>().Once(this, &BlocksEndGameController::OnTouch);
    FilmPlayer(view->vCam());
}

void BlocksEndGameController::OnTouch(EndGameMultiplier* block) {
    Stop(Axis2D::X);
    view->vCam()->setFollow(&block->transform());
    auto* camera = view->vCam()->GetComponent<engine::CameraFraming>();
    // The starting distance is read once, here. The callback keeps a bare camera pointer, so the
    // tween is tied to the level.
    engine::Tweens::Value(camera->distance(), CloseUpDistance, 0.5f, [camera](float distance) {
        camera->setDistance(distance);
    }).LinkTo(level());
    softCurrencyController->SetMultiplier(block->x());
    CompleteAfter(LastLook);
}

}  // namespace rollcall
