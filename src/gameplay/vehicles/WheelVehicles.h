/*
 * Declares the wheeled vehicles as a small hierarchy: the base spins its wheel seats on SlideX,
 * and two classes between it and most vehicles add a movement of the whole body. The final classes
 * supply only an id, so the parent they derive from decides how they answer the steering.
 */
#pragma once

#include <string>
#include <vector>

#include "gameplay/vehicles/Steering.h"
#include "gameplay/vehicles/VehicleDummy.h"

namespace engine {
class Fields;
}  // namespace engine

namespace rollcall {

class VehicleDummySpot;

// A vehicle whose wheel seats turn while it is steered.
class WheelVehicleDummy : public VehicleDummy, public ISlideX {
public:
    void Describe(engine::Fields& f) override;
    void SlideX(float deltaTime, float deltaX) override;

private:
    // Listed apart from the vehicle's full set of seats, so that a passenger can ride without
    // being spun.
    std::vector<VehicleDummySpot*> _wheels;
    float _torque = 720;  // degrees per second
};

// One that leans into the steering.
class BankingWheelVehicleDummy : public WheelVehicleDummy {
public:
    // Banks about the z axis after spinning the wheels; a delta of 0.1 aims at -24 degrees.
    void SlideX(float deltaTime, float deltaX) override;
};

// One that turns its nose into the steering.
class TwoRowWheelVehicleDummy : public WheelVehicleDummy {
public:
    // Yaws about the y axis after spinning the wheels; a delta of 0.1 aims at 18 degrees.
    void SlideX(float deltaTime, float deltaX) override;
};

// Derives straight from the base, so steering spins its wheels but leaves the body's angles alone.
class DoubleWheelDummy final : public WheelVehicleDummy {
public:
    // VehicleDummy::Equals compares ids to match a live copy with its template, so two kinds of
    // vehicle must not share one.
    std::string id() const override { return "Double Wheel"; }
};

class UnicycleDummy final : public BankingWheelVehicleDummy {
public:
    // QKVQManager::GetCarName matches whole ids, case included, so a changed id needs the same
    // change in its table.
    std::string id() const override { return "Unicycle"; }
};

class MonowheelDummy final : public BankingWheelVehicleDummy {
public:
    std::string id() const override { return "Monowheel"; }
};

class HoverboardDummy final : public BankingWheelVehicleDummy {
public:
    std::string id() const override { return "Hoverboard"; }
};

class MotorcycleDummy final : public BankingWheelVehicleDummy {
public:
    std::string id() const override { return "Motorcycle"; }
};

class ChopperDummy final : public BankingWheelVehicleDummy {
public:
    std::string id() const override { return "Chopper"; }
};

class SegwayDummy final : public TwoRowWheelVehicleDummy {
public:
    std::string id() const override { return "Segway"; }
};

class CarDummy final : public TwoRowWheelVehicleDummy {
public:
    std::string id() const override { return "Car"; }
};

class BuggyDummy final : public TwoRowWheelVehicleDummy {
public:
    std::string id() const override { return "Buggy"; }
};

class F1Dummy final : public TwoRowWheelVehicleDummy {
public:
    std::string id() const override { return "F1"; }
};

class BusDummy final : public TwoRowWheelVehicleDummy {
public:
    std::string id() const override { return "Bus"; }
};

class TruckDummy final : public TwoRowWheelVehicleDummy {
public:
    std::string id() const override { return "Truck"; }
};

class TractorDummy final : public TwoRowWheelVehicleDummy {
public:
    std::string id() const override { return "Tractor"; }
};

}  // namespace rollcall
