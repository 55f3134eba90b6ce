/*
 * Lets the vehicle fly through groups of rhombuses that pay gems or, at most once per group,
 * multiply what has been collected. The view constructs the matrices, each of which picks its
 * factor and deals gems to the others. During the run Payout turns a touched item into the number
 * of gems to add.
 */
#include "finale/RhombusEndGame.h"

#include "engine/assets/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "finale/EndGame.h"
#include "finale/EndGameMultiplier.h"
#include "framework/controls/SlideControl.h"
#include "framework/currency/SoftCurrencyController.h"
#include "signals/SignalHub.h"

namespace rollcall {

void RhombusMatrix::Describe(engine::Fields& f) {
    f("_gemRanges", _gemRanges)("_x", _x)("_xChance", _xChance);
}

void RhombusMatrix::Construct(SignalHub* hub) {
    auto items = GetComponentsInChildren<RhombusMultiplier>(engine::Inactive::Include);
    engine::Random::Shuffle(items);
    // With the default _x of -1, or any value up to 1, no factor is ever placed.
    const bool hasFactor = _x > 1 && engine::Random::Value() <= _xChance && !items.empty();
    if (hasFactor) {
        RhombusMultiplier& factor = *items.front();
        factor.Construct(hub);
        factor.SetX(_x);
        factor.SetPrefix("x");
        factor.SetAsContainsGems(false);
    }
    // The factor takes no range: with 4 items and 4 ranges, the other three get the first three
    // ranges and the last goes unused.
    DealGems(hub, {items.begin() + (hasFactor ? 1 : 0), items.end()}, _gemRanges);
    LeaveWhenPassed(hub, engine::Up * 80.0f);
}

void RhombusEndGameController::Run() {
    Fly(Axis2D::Both);
}

int RhombusEndGameController::Payout(const EndGameMultiplier& item) const {
    const auto* rhombus = dynamic_cast<const RhombusMultiplier*>(&item);
    if (!rhombus || rhombus->containsGems()) return static_cast<int>(item.x());
    const int collected = softCurrencyController->collected();
    // The caller adds the result to the gems already collected, so only the difference is
    // returned: a factor of 1.5 with 100 collected gives 150 - 100 = 50.
    return engine::Math::RoundToInt(item.x() * static_cast<float>(collected)) - collected;
}

void RhombusEndGameView::Describe(engine::Fields& f) {
    EndGameView::Describe(f);
    fakeFog.Describe(f);
}

void RhombusEndGameView::Construct() {
    for (RhombusMatrix* matrix : GetComponentsInChildren<RhombusMatrix>()) matrix->Construct(hub);
}

}  // namespace rollcall
