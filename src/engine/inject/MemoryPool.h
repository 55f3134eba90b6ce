#pragma once

#include "engine/inject/Container.h"

namespace engine {

// Bound like any object, and makes others through its container.
class Factory : public Injectable {
public:
    void Inject(Injector& in) override { in(container); }

protected:
    Container* container = nullptr;
};

// Hands out injected copies of a template and takes them back for reuse. They last as long as the container's scene.
// A subclass says what being in and out of the pool means; by default it is the object's activity.
template <class T>
class MemoryPool : public Factory {
public:
    // With a group name, new items are made under a root object of that name.
    explicit MemoryPool(const T* original, std::string group = {}) : _original(original), _group(std::move(group)) {}

    T* Spawn() {
        T* item = Take();
        OnSpawned(*item);
        return item;
    }

    // An item that is in the pool already is ignored.
    void Despawn(T* item) {
        if (std::ranges::count(_free, item) > 0) return;
        _free.push_back(item);
        OnDespawned(*item);
    }

protected:
    virtual void OnCreated(T&) {}
    virtual void OnSpawned(T& item) { item.object().SetActive(true); }
    virtual void OnDespawned(T& item) { item.object().SetActive(false); }

    // A free or new item that has not been told of its spawning yet.
    T* Take() {
        std::erase_if(_free, [](const T* item) { return !IsAlive(item); });
        if (_free.empty()) return Create();
        T* item = _free.back();
        _free.pop_back();
        return item;
    }

private:
    T* Create() {
        if (!_original) throw std::logic_error("The pool of " + TypeName(typeid(T)) + " has no template.");
        T* item = container->Instantiate(*_original, _group.empty() ? nullptr : &container->Group(_group));
        OnCreated(*item);
        return item;
    }

    const T* _original;
    std::string _group;
    std::vector<T*> _free;
};

}  // namespace engine
