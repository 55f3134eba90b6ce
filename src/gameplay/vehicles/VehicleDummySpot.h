#pragma once

#include <string>

#include "engine/core/Math.h"
#include "framework/base/CoreBehaviour.h"
#include "signals/TheSignal.h"

namespace engine {
class Fields;
}  // namespace engine

namespace rollcall {

class Character;

// One seat of a vehicle: the place, pose and colour that it gives its character.
class VehicleDummySpot : public CoreBehaviour {
public:
    using TheVehicleDummySpotSignal = TheSignal<VehicleDummySpot*>;

    void Describe(engine::Fields& f) override;
    void Verify() override;

    void Activate(Character* occupant);
    void Deactivate();
    bool isActive() const { return character() != nullptr; }
    // Null while the seat is free; a destroyed occupant counts as none.
    Character* character() const;

    const std::string& animationTrigger() const { return _animationTrigger; }
    bool IsChangeColor() const { return _changeColor; }
    engine::Color color() const { return _color; }

    TheVehicleDummySpotSignal onChangeActivation;

private:
    std::string _animationTrigger;
    bool _changeColor = true;
    engine::Color _color;
    Character* _character = nullptr;
};

}  // namespace rollcall
