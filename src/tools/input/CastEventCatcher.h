#pragma once

#include <functional>

#include "engine/physics/Physics.h"
#include "tools/input/EventCatcher.h"

namespace engine {
class Camera;
}

namespace rollcall {

// Turns the catcher's pointer events into casts from the main camera, and reports those that hit.
class CastEventCatcher : public engine::Injectable {
public:
    using CastCallback = std::function<void(const engine::CastHit&)>;

    void Inject(engine::Injector& in) override;

    ISignalCallback OnDown(float rayLength, engine::LayerMask layerMask, CastCallback callback);
    ISignalCallback OnDrag(float rayLength, engine::LayerMask layerMask, CastCallback callback);
    ISignalCallback OnUp(float rayLength, engine::LayerMask layerMask, CastCallback callback);

    // Against every layer but the one that casts ignore.
    ISignalCallback OnDown(float rayLength, CastCallback callback);
    ISignalCallback OnDrag(float rayLength, CastCallback callback);
    ISignalCallback OnUp(float rayLength, CastCallback callback);

    engine::Camera* mainCamera = nullptr;
    EventCatcher* eventCatcher = nullptr;

protected:
    virtual void CastRay(const engine::PointerEventData& data, float rayLength, engine::LayerMask layerMask,
                         const CastCallback& callback) = 0;

private:
    ISignalCallback CastOn(EventCatcher::EventSignal& signal, float rayLength, engine::LayerMask layerMask,
                           CastCallback callback);
};

// Hits what is exactly under the pointer.
class RayCastEventCatcher : public CastEventCatcher {
protected:
    void CastRay(const engine::PointerEventData& data, float rayLength, engine::LayerMask layerMask,
                 const CastCallback& callback) override;
};

// Forgives a near miss.
class SphereCastEventCatcher : public CastEventCatcher {
public:
    float radius = 0.1f;

protected:
    void CastRay(const engine::PointerEventData& data, float rayLength, engine::LayerMask layerMask,
                 const CastCallback& callback) override;
};

}  // namespace rollcall
