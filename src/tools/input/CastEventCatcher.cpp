#include "tools/input/CastEventCatcher.h"

#include "engine/inject/Injector.h"
#include "engine/render/Camera.h"

namespace rollcall {

using engine::LayerMask;
using engine::PointerEventData;

void CastEventCatcher::Inject(engine::Injector& in) {
    in(mainCamera, eventCatcher);
}

ISignalCallback CastEventCatcher::OnDown(float rayLength, LayerMask layerMask, CastCallback callback) {
    return CastOn(eventCatcher->onDown, rayLength, layerMask, std::move(callback));
}

ISignalCallback CastEventCatcher::OnDown(float rayLength, CastCallback callback) {
    return OnDown(rayLength, engine::Physics::DefaultCastLayers, std::move(callback));
}

ISignalCallback CastEventCatcher::OnDrag(float rayLength, LayerMask layerMask, CastCallback callback) {
    return CastOn(eventCatcher->onDrag, rayLength, layerMask, std::move(callback));
}

ISignalCallback CastEventCatcher::OnDrag(float rayLength, CastCallback callback) {
    return OnDrag(rayLength, engine::Physics::DefaultCastLayers, std::move(callback));
}

ISignalCallback CastEventCatcher::OnUp(float rayLength, LayerMask layerMask, CastCallback callback) {
    return CastOn(eventCatcher->onUp, rayLength, layerMask, std::move(callback));
}

ISignalCallback CastEventCatcher::OnUp(float rayLength, CastCallback callback) {
    return OnUp(rayLength, engine::Physics::DefaultCastLayers, std::move(callback));
}

ISignalCallback CastEventCatcher::CastOn(EventCatcher::EventSignal& signal, float rayLength, LayerMask layerMask,
                                         CastCallback callback) {
    return signal.On([this, rayLength, layerMask, callback = std::move(callback)](const PointerEventData& data) {
        CastRay(data, rayLength, layerMask, callback);
    });
}

void RayCastEventCatcher::CastRay(const PointerEventData& data, float rayLength, LayerMask layerMask,
                                  const CastCallback& callback) {
    const engine::Ray ray = mainCamera->ScreenPointToRay(data.position);
    if (const auto hit = engine::Physics::Raycast(ray, rayLength, layerMask)) callback(*hit);
}

void SphereCastEventCatcher::CastRay(const PointerEventData& data, float rayLength, LayerMask layerMask,
                                     const CastCallback& callback) {
    const engine::Ray ray = mainCamera->ScreenPointToRay(data.position);
    if (const auto hit = engine::Physics::SphereCast(ray, radius, rayLength, layerMask)) callback(*hit);
}

}  // namespace rollcall
