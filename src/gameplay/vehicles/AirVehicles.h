#pragma once

#include <string>
#include <vector>

#include "gameplay/vehicles/Steering.h"
#include "gameplay/vehicles/VehicleDummy.h"

namespace engine {
class Fields;
class Transform;
}  // namespace engine

namespace rollcall {

// A flier that pitches into the vertical steering and spins its propellers about their own up axes.
class AirVehicleWithPropellers : public VehicleDummy, public IAirVehicle, public ISlideY {
public:
    void Describe(engine::Fields& f) override;
    float lowerAltitude() const override { return 0; }
    float upperAltitude() const override { return _maxAltitude; }
    void SlideY(float deltaTime, float deltaY) override;

private:
    std::vector<engine::Transform*> _propellers;
    float _propellerSpeed = 360;  // degrees per second
    float _maxAltitude = 0;
};

// One that also steers sideways, and banks into it.
class RotorcraftDummy : public AirVehicleWithPropellers, public ISlideX {
public:
    void SlideX(float deltaTime, float deltaX) override { TiltZ(transform(), deltaTime, deltaX); }
};

class HelicopterDummy final : public RotorcraftDummy {
public:
    std::string id() const override { return "Helicopter"; }
};

class DroneDummy final : public RotorcraftDummy {
public:
    std::string id() const override { return "Drone"; }
};

class TiltrotorDummy final : public RotorcraftDummy {
public:
    std::string id() const override { return "Tiltrotor"; }
};

class AirplaneDummy final : public AirVehicleWithPropellers {
public:
    std::string id() const override { return "Airplane"; }
};

class BiplaneDummy final : public AirVehicleWithPropellers {
public:
    std::string id() const override { return "Biplane"; }
};

class TwinjetDummy final : public AirVehicleWithPropellers {
public:
    std::string id() const override { return "Twinjet"; }
};

}  // namespace rollcall
