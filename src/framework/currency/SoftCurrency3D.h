#pragma once

#include "engine/inject/MemoryPool.h"
#include "engine/streams/Subscription.h"
#include "framework/levels/LevelItem.h"
#include "framework/windows/UIWindowFactory.h"

namespace engine {
class Collider;
class Fields;
class Injector;
class Rigidbody;
class Transform;
}  // namespace engine

namespace rollcall {

class VFXStack;

// Whatever can pick gems up.
class ISoftCurrencyPicker {
public:
    virtual ~ISoftCurrencyPicker() = default;
    virtual engine::Transform& transform() const = 0;
    virtual bool canPickUpSoftCurrency() const = 0;
    // A gem it picks up flies to the counter as an icon.
    virtual bool useSoftCurrencyAmountDisplay() const = 0;
    virtual void AddSoftCurrency() = 0;
};

// A piece of currency that lies in a level.
class SoftCurrency3D : public LevelItem {
public:
    using Pool = engine::MemoryPool<SoftCurrency3D>;
    using Factory = TemplateFactorySelf<SoftCurrency3D>;

    void Describe(engine::Fields& f) override;

    bool returnToPoolOnPickUp = true;
    // Who has dropped it, and so may not pick it up.
    ISoftCurrencyPicker* spawnedBy = nullptr;
};

// Picked up when its "_mesh" is touched.
class Gem : public SoftCurrency3D {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    engine::Rigidbody* rigidbody() const;

    VFXStack* vfxStack = nullptr;

private:
    void OnEnable() override;
    void OnDisable() override { _touches.Dispose(); }
    void OnTouch(const engine::Collider* other);

    engine::Transform* _mesh = nullptr;
    engine::Subscription _touches;
};

}  // namespace rollcall
