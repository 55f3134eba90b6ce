#pragma once

#include <string>

#include "engine/inject/MemoryPool.h"
#include "signals/TheSignal.h"

namespace engine {
class ParticleSystem;
}

namespace rollcall {

// The component on every effect template: it tells when the particle system on its object has run out.
class ParticleSystemMemoryPoolItem : public engine::Component {
public:
    template <class T>
    class PoolOf;
    class Pool;

    void Verify() override;

    engine::ParticleSystem* particleSystem() const;
    ParticleSystemMemoryPoolItem* SetMainColor(engine::Color color);
    ParticleSystemMemoryPoolItem* SetStartSizeConstant(float value);

    TheSignal<> onStopped;

protected:
    // An override calls this too.
    void OnCreate() override;

private:
    mutable engine::ParticleSystem* _particleSystemCached = nullptr;
};

// Shows copies of an effect template on request, and takes each back by itself once it stops.
template <class T>
class ParticleSystemMemoryPoolItem::PoolOf : public engine::MemoryPool<T> {
public:
    using engine::MemoryPool<T>::MemoryPool;

    T* Spawn(engine::Vec3 position) {
        T* item = this->Take();
        item->onStopped.Once([this, item] { this->Despawn(item); });
        item->transform().setPosition(position);
        this->OnSpawned(*item);
        return item;
    }

protected:
    void OnCreated(T& item) override { item.object().SetActive(false); }
};

// The pool of one named effect. An item that was attached to something else comes back under the pool's own parent.
class ParticleSystemMemoryPoolItem::Pool : public PoolOf<ParticleSystemMemoryPoolItem> {
public:
    Pool(std::string id, const ParticleSystemMemoryPoolItem* original, std::string group = {})
        : PoolOf(original, std::move(group)), id(std::move(id)) {}

    const std::string id;

private:
    void OnCreated(ParticleSystemMemoryPoolItem& item) override;
    void OnDespawned(ParticleSystemMemoryPoolItem& item) override;

    engine::Transform* _originalParent = nullptr;
};

}  // namespace rollcall
