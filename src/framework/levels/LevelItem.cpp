/*
 * Gives objects inside a level their link to it, their cached bounds and a signal when they are
 * destroyed. A finish trigger uses that link to report the finish line.
 */
#include "framework/levels/LevelItem.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/QJSgnl.h"
#include "framework/base/CoreView.h"
#include "framework/levels/Level.h"
#include "signals/SignalHub.h"
#include "tools/scene/TransformExtensions.h"

namespace rollcall {

void LevelItem::Destroy(float t) {
    if (isDestroyed()) return engine::Log::Error("This Level Item has been already destroyed.");
    CoreView::Destroy(t);
    // Sent during the call, without waiting for the delay t.
    hub->Get<QJSgnl::LevelItemSignals::Destroy>().Dispatch(this);
}

Level* LevelItem::level() const {
    // A failed search is repeated next time; a level once found is kept, even if the item moves to
    // another parent.
    if (!_cachedLevel) _cachedLevel = GetComponentInParent<Level>();
    return _cachedLevel;
}

engine::Bounds LevelItem::GetBounds(bool cached, const std::vector<engine::Renderer*>& except) {
    // While cached bounds are reused, `except` has no effect. Pass cached as false after changing
    // it.
    if (!cached || _cachedBounds == engine::Bounds()) CacheBounds(except);
    return _cachedBounds;
}

void LevelItem::CacheBounds(const std::vector<engine::Renderer*>& except) {
    _cachedBounds = TransformExtensions::CalculateBounds(transform(), except);
}

void FinishTriggerEnter::OnCreate() {
    engine::Contacts::TriggerEnter(object()).Subscribe([this](engine::Collider* other) {
        const auto* finisher = other->GetComponentInParent<IFinisher>();
        if (finisher && finisher->canFinish()) level()->Finish();
    });
}

}  // namespace rollcall
