#pragma once

#include <vector>

#include "framework/levels/LevelItem.h"
#include "signals/TheSignal.h"

namespace engine {
class BoxCollider;
class Collider;
class Fields;
class Text3D;
}  // namespace engine

namespace rollcall {

// An obstacle that costs characters. What running into one does is up to PlayerRamController.
class Barrier : public LevelItem {
public:
    using TheSignalBarrier = TheSignal<Barrier*>;

    void Describe(engine::Fields& f) override;
    void Construct() override { Validate(); }

    int sacrificeAmount() const { return _sacrificeAmount; }
    void SetSacrificeAmount(int value);
    const std::vector<Barrier*>& disableWhenBrake() const { return _disableWhenBrake; }
    engine::BoxCollider* sensor() const { return _sensor; }
    // Whether entering this trigger of the barrier counts as running into it.
    virtual bool IsTouchedThrough(const engine::Collider*) const { return true; }

    void Brake();
    // Takes away its sensor and its solid parts, for good.
    void Disable();

    bool broken = false;
    bool disabled = false;
    // Fires when the ram rule breaks it.
    TheSignalBarrier onDestroy;

protected:
    void ValidateInternal() override;
    virtual void DisableInternal();

    std::vector<engine::Collider*> _colliders;
    engine::BoxCollider* _sensor = nullptr;

private:
    engine::Text3D* _txtSacrificeAmount = nullptr;
    int _sacrificeAmount = 0;
    std::vector<Barrier*> _disableWhenBrake;
};

// A barrier of one piece.
class Block : public Barrier {};

}  // namespace rollcall
