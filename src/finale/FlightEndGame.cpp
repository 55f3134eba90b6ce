/*
 * Holds what the end games with gem items share: groups of items and a tinted plane of mist. A
 * group first checks its ranges against its items, then deals each item a number, and may finally
 * subscribe to TouchMultiplier so that it leaves once one of its items is passed. The signal hub
 * links the parts: the same signal that makes a group leave also triggers the payout in the
 * controller.
 */
#include "finale/FlightEndGame.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "finale/EndGameMultiplier.h"
#include "framework/UISfxPlayers.h"
#include "framework/themes/LevelThemeController.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/barriers/Barrier.h"
#include "gameplay/levels/GCTheme.h"
#include "signals/SignalHub.h"
#include "tools/math/VectorExtensions.h"

namespace rollcall {

std::vector<Barrier*> PayoutGroup::barriers() const {
    // Inactive children are included, so barriers that are hidden at the moment get disabled with
    // the rest.
    return GetComponentsInChildren<Barrier>(engine::Inactive::Include);
}

std::vector<EndGameMultiplier*> PayoutGroup::multipliers() const {
    return GetComponentsInChildren<EndGameMultiplier>(engine::Inactive::Include);
}

void PayoutGroup::VerifyRanges(const std::vector<engine::IVec2>& ranges) const {
    const size_t items = multipliers().size();
    // DealGems indexes the ranges by item without a check of its own, so too few are refused here:
    // 4 items with 3 ranges throw. Spare ranges are allowed.
    if (ranges.size() < items)
        throw engine::ContentError(fmt::format("{} items have only {} ranges", items, ranges.size()));
}

void PayoutGroup::DealGems(SignalHub* hub, const std::vector<EndGameMultiplier*>& items,
                           const std::vector<engine::IVec2>& ranges) {
    for (size_t k = 0; k < items.size(); ++k) {
        items[k]->Construct(hub);
        items[k]->SetX(static_cast<float>(VectorExtensions::RandomXY(ranges[k])));
    }
}

void PayoutGroup::LeaveWhenPassed(SignalHub* hub, engine::Vec3 way) {
    const auto leave = [this, way](EndGameMultiplier* passed) {
        // Each group hears the touches of all groups, so it must ignore items that are not its
        // own.
        if (!passed->transform().IsChildOf(transform())) return;
        // The remaining items are made inert before the group starts to move, so that none of them
        // pays during the half second it takes to leave.
        for (EndGameMultiplier* item : multipliers()) item->MakeInert();
        for (Barrier* barrier : barriers()) barrier->Disable();
        engine::Tweens::MoveLocal(transform(), way, 0.5f).Relative().WithEase(engine::Ease::Linear).OnComplete([this] {
            object().SetActive(false);
        });
    };
    // Switching the group's object off at the end of the move is also what meets the condition for
    // dropping this subscription.
    hub->Get<GCSgnl::EndGameSignals::TouchMultiplier>().On(leave).OffWhen([this] { return !object().activeSelf(); },
                                                                          false);
}

void FakeFog::Describe(engine::Fields& f) {
    f.required("_fakeFog", plane).required("_fakeFogMat", material)("_fakeFogDst", distance);
}

void FakeFog::FadeIn(const QJTheme* theme) const {
    const auto* gameTheme = dynamic_cast<const GCTheme*>(theme);
    // The cast gives null for a missing theme as well as for one of another type; the material
    // then keeps its colour.
    if (!gameTheme) return;
    const auto tint = [mist = material](engine::Color color) { mist->SetColor(engine::BaseColorProperty, color); };
    const engine::Color clear = ColorExtensions::SetAlpha(gameTheme->fogColor, 0);
    tint(clear);
    engine::Tweens::Value(clear, ColorExtensions::SetAlpha(clear, 0.35f), 0.5f, tint).LinkTo(plane);
}

void FakeFog::Follow(engine::Vec3 player, float finishZ) const {
    const float z = player.z + distance < finishZ ? finishZ : player.z;
    plane->setPosition({player.x, player.y, z + distance});
}

}  // namespace rollcall
