/*
 * Fades in a drag hint for the axis that the current vehicle steers on, and fades it out once
 * enough drags have been seen. Vehicle and start signals lead to TryShowHint, which replaces the
 * active hint, while drags from the event catcher count _dragsLeft down until HideActive runs.
 * That counter is set only when the fade-in ends, so earlier drags do not count.
 */
#include "meta/hints/ControlHint.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/tween/CanvasTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/QJSgnl.h"
#include "framework/levels/Level.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/player/PlayerView.h"
#include "tools/input/EventCatcher.h"

namespace rollcall {

namespace {
constexpr float MinDragPixels = 3;
}

void ControlHint::Describe(engine::Fields& f) {
    f.required("_vert", _vert).required("_horz", _horz).required("_infinity", _infinity);
}

void ControlHint::Inject(engine::Injector& in) {
    CoreView::Inject(in);
    in(eventCatcher, levelFacade);
}

void ControlHint::OnStart() {
    for (engine::CanvasGroup* group : {_vert, _horz, _infinity}) group->setAlpha(0);
    hub->Get<GCSgnl::PlayerSignals::NextVehicle>().On(this, &ControlHint::TryShowHint);
    hub->Get<GCSgnl::PlayerSignals::PrevVehicle>().On(this, &ControlHint::TryShowHint);
    hub->Get<GCSgnl::PlayerSignals::Start>().Once([this] { TryShowHint(levelFacade->playerView()->vehicleDummy()); });
    hub->Get<QJSgnl::LevelSignals::Finish>().On(this, &ControlHint::HideActive);
    eventCatcher->onDrag.On(this, &ControlHint::OnDrag);
}

void ControlHint::TryShowHint(const VehicleDummy* vehicle) {
    if (vehicle->controlAxis() == _currAxis) return;
    HideActive();
    _currAxis = vehicle->controlAxis();
    Show(GetGroup(_currAxis));
}

engine::CanvasGroup* ControlHint::GetGroup(Axis2D axis) const {
    if (axis == Axis2D::Both) return _infinity;
    return axis == Axis2D::X ? _horz : _vert;
}

void ControlHint::Show(engine::CanvasGroup* group) {
    if (levelFacade->level()->finished()) return;
    _vert->object().SetActive(false);
    _horz->object().SetActive(false);
    _activeGroup = group;
    group->object().SetActive(true);
    // A fade-out may still be running on this group from an earlier hide; left alone, it would
    // pull the alpha back to 0 and then switch the object off.
    engine::Tweens::Kill(group);
    engine::Tweens::Fade(*group, 1, 0.3f).OnComplete([this] { _dragsLeft = _currAxis == Axis2D::X ? 2 : 3; });
}

void ControlHint::HideActive() {
    _dragsLeft = 0;
    engine::CanvasGroup* group = _activeGroup;
    if (!group) return;
    engine::Tweens::Kill(group);
    // It stays the active hint until it is gone, unless another has taken its place meanwhile.
    engine::Tweens::Fade(*group, 0, 0.2f).OnComplete([this, group] {
        group->object().SetActive(false);
        if (_activeGroup == group) _activeGroup = nullptr;
    });
}

// Counts drag events, not whole gestures, and an event counts once for each wanted axis that moved
// 3 pixels or more. On Both, a delta of (5, 4) takes 3 to 1 and the next such event takes it to
// -1, hence the test for 0 or less.
void ControlHint::OnDrag(const engine::PointerEventData& pointer) {
    if (_dragsLeft <= 0) return;
    if (_currAxis != Axis2D::Y && std::abs(pointer.delta.x) >= MinDragPixels) --_dragsLeft;
    if (_currAxis != Axis2D::X && std::abs(pointer.delta.y) >= MinDragPixels) --_dragsLeft;
    if (_dragsLeft <= 0) HideActive();
}

}  // namespace rollcall
