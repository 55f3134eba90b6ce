/*
 * Takes points away for touching the costliest barrier of a glass row or wall group, or a trap
 * without its exemption. Each Initialize fills _all, whose size sets the possible points, then
 * subscribes to a touch signal whose handler books the penalties. Three panes at 3 points make 9
 * possible, and one wrong choice leaves 6.
 */
#include "meta/tuning/ObstacleWatchers.h"

#include <algorithm>
#include <cmath>

#include "framework/tuner/TunerComponents.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/barriers/Destructible.h"
#include "gameplay/barriers/Hazards.h"
#include "gameplay/barriers/Wall.h"
#include "tools/scene/TransformExtensions.h"

namespace rollcall {
namespace {

using Signals = GCSgnl::VehicleDummySignals;

constexpr float RowDepth = 0.1f;

template <class T>
bool IsWorstChoice(const Barrier& chosen, const std::vector<T*>& choices) {
    // A lone choice counts as the worst, an empty list does not. With costs 3 and 5 only the 5 is
    // wrong; with 4 and 4 either is, since a tie for the maximum counts.
    if (choices.size() <= 1) return !choices.empty();
    return std::ranges::max(choices, {}, &Barrier::sacrificeAmount)->sacrificeAmount() == chosen.sacrificeAmount();
}

std::vector<Destructible*> RowOf(const Barrier& pane) {
    std::vector<Destructible*> row;
    const float z = pane.transform().position().z;
    for (const Glass* glass : pane.transform().parent()->GetComponentsInChildren<Glass>()) {
        // For a pane at z 12, one at 12.05 shares the row and one at 12.5 does not.
        if (glass->destructible() && std::abs(glass->transform().position().z - z) <= RowDepth)
            row.push_back(glass->destructible());
    }
    return row;
}

}  // namespace

void GlassWatcherGCT::Initialize() {
    _all = _items->GetComponentsInChildren<Destructible>();
    // The total goes by object name, while OnTouchBarrier goes by the Glass component.
    std::erase_if(_all, [](const Destructible* item) { return item->name().find(GCStr::Glass) == std::string::npos; });
    hub->Get<Signals::TouchBarrier>().On(this, &GlassWatcherGCT::OnTouchBarrier);
}

void GlassWatcherGCT::OnTouchBarrier(Barrier* barrier) {
    if (!dynamic_cast<Destructible*>(barrier) || !barrier->GetComponent<Glass>()) return;
    if (IsWorstChoice(*barrier, RowOf(*barrier))) CollectNegativePoints();
}

void TwoWallsWatcherGCT::Initialize() {
    _all = TransformExtensions::FindAll(*_items, GCStr::TwoWalls, true);
    hub->Get<Signals::TouchBarrier>().On(this, &TwoWallsWatcherGCT::OnTouchBarrier);
}

void TwoWallsWatcherGCT::OnTouchBarrier(Barrier* barrier) {
    if (!dynamic_cast<Wall*>(barrier)) return;
    const auto group =
        std::ranges::find_if(_all, [&](const engine::Transform* at) { return barrier->transform().IsChildOf(*at); });
    if (group == _all.end()) return;
    auto walls = (*group)->GetComponentsInChildren<Wall>();
    std::erase_if(walls, [](const Wall* wall) { return !wall->object().activeInHierarchy(); });
    // With no active wall left, the group leaves _all, which lowers the possible points instead of
    // booking a penalty.
    if (walls.empty()) {
        _all.erase(group);
    } else if (IsWorstChoice(*barrier, walls)) {
        CollectNegativePoints();
    }
}

void TrapWatcherGCT::Initialize() {
    _all = _items->GetComponentsInChildren<Trap>();
    hub->Get<Signals::TouchTrap>().On([this](Trap* trap) {
        if (!trap->GetComponent<CanBeTouchedGCT>()) CollectNegativePoints();
    });
}

}  // namespace rollcall
