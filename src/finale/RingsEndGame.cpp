/*
 * Lets the vehicle fly through columns of rings with vertical steering only; the view constructs
 * the columns, and the base classes handle payout and mist.
 */
#include "finale/RingsEndGame.h"

#include "engine/assets/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "finale/EndGame.h"
#include "framework/controls/SlideControl.h"
#include "signals/SignalHub.h"

namespace rollcall {

void RingsCol::Describe(engine::Fields& f) {
    f("_xRanges", _xRanges);
}

void RingsCol::Construct(SignalHub* hub) {
    auto rings = multipliers();
    // Shuffling first means that a range's place in _xRanges doesn't decide which ring gets it.
    engine::Random::Shuffle(rings);
    DealGems(hub, rings, _xRanges);
    LeaveWhenPassed(hub, engine::Right * -50.0f);
}

void RingsEndGameController::Run() {
    Fly(Axis2D::Y);
}

void RingsEndGameView::Describe(engine::Fields& f) {
    EndGameView::Describe(f);
    fakeFog.Describe(f);
}

void RingsEndGameView::Construct() {
    for (RingsCol* col : GetComponentsInChildren<RingsCol>()) col->Construct(hub);
}

}  // namespace rollcall
