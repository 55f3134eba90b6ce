#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/pointer/PointerHandlers.h"
#include "framework/base/CoreView.h"
#include "gameplay/vehicles/VehicleDummy.h"

namespace rollcall {

class EventCatcher;
class GCLevelFacade;

// Shows which way to drag, at the start and whenever a vehicle steers differently, until the player has done so.
class ControlHint : public CoreView {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;

    EventCatcher* eventCatcher = nullptr;
    GCLevelFacade* levelFacade = nullptr;

private:
    void OnStart() override;
    void TryShowHint(const VehicleDummy* vehicle);
    engine::CanvasGroup* GetGroup(Axis2D axis) const;
    void Show(engine::CanvasGroup* group);
    void HideActive();
    void OnDrag(const engine::PointerEventData& pointer);

    engine::CanvasGroup* _vert = nullptr;
    engine::CanvasGroup* _horz = nullptr;
    engine::CanvasGroup* _infinity = nullptr;

    Axis2D _currAxis{};
    engine::CanvasGroup* _activeGroup = nullptr;
    // Above 0 only while a hint has faded in and waits.
    int _dragsLeft = 0;
};

}  // namespace rollcall
