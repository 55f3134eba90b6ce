/*
 * Forwards the particle system's stop callback to onStopped, on which Spawn registers a one-time
 * Despawn, so an effect goes back to its pool by itself. The setters act on the live particle
 * system and return the item for chaining.
 */
#include "tools/pools/ParticleSystemMemoryPoolItem.h"

#include "engine/core/Error.h"
#include "engine/particles/ParticleSystem.h"

namespace rollcall {

void ParticleSystemMemoryPoolItem::Verify() {
    if (!GetComponent<engine::ParticleSystem>()) throw engine::ContentError("needs a ParticleSystem on its object");
}

void ParticleSystemMemoryPoolItem::OnCreate() {
    particleSystem()->setOnStopped([this] { onStopped.Dispatch(); });
}

engine::ParticleSystem* ParticleSystemMemoryPoolItem::particleSystem() const {
    // Covers both the first call and a cached system that has been destroyed since.
    if (!engine::IsAlive(_particleSystemCached)) _particleSystemCached = GetComponent<engine::ParticleSystem>();
    return _particleSystemCached;
}

ParticleSystemMemoryPoolItem* ParticleSystemMemoryPoolItem::SetMainColor(engine::Color color) {
    particleSystem()->setStartColor(color);
    return this;
}

ParticleSystemMemoryPoolItem* ParticleSystemMemoryPoolItem::SetStartSizeConstant(float value) {
    particleSystem()->setStartSize(value);
    return this;
}

void ParticleSystemMemoryPoolItem::Pool::OnCreated(ParticleSystemMemoryPoolItem& item) {
    PoolOf::OnCreated(item);
    // One field serves the whole pool, so it holds the parent of the item created last.
    _originalParent = item.transform().parent();
}

void ParticleSystemMemoryPoolItem::Pool::OnDespawned(ParticleSystemMemoryPoolItem& item) {
    PoolOf::OnDespawned(item);
    item.transform().SetParent(_originalParent);
}

}  // namespace rollcall
