#pragma once

#include <string>
#include <vector>

#include "gameplay/vehicles/WheelVehicles.h"

namespace engine {
class Fields;
class Spline;
}  // namespace engine

namespace rollcall {

class Missile;
class VehicleDummySpot;

// A vehicle that fires the characters of its launch seats as missiles.
class MissileLauncherDummy : public TwoRowWheelVehicleDummy {
public:
    struct LaunchSpot {
        VehicleDummySpot* spot = nullptr;
        bool needToReassemble = false;  // the others move up once it has been fired
    };

    void Describe(engine::Fields& f) override;
    bool CanShoot() const;
    virtual LaunchSpot GetMissileLaunchSpot() const = 0;

    Missile* missileTemplate() const { return _missileTemplate; }
    engine::Spline* missileCurve() const { return _missileCurve; }

private:
    Missile* _missileTemplate = nullptr;
    engine::Spline* _missileCurve = nullptr;
};

class TankDummy final : public MissileLauncherDummy {
public:
    std::string id() const override { return "Tank"; }
    void Describe(engine::Fields& f) override;
    LaunchSpot GetMissileLaunchSpot() const override { return {_missileLaunchSpot, true}; }

private:
    VehicleDummySpot* _missileLaunchSpot = nullptr;
};

// An armed vehicle with several launch seats, fired in order.
class MissileRackDummy : public MissileLauncherDummy {
public:
    void Describe(engine::Fields& f) override;

protected:
    VehicleDummySpot* FirstLoadedSpot() const;

    std::vector<VehicleDummySpot*> _missileLaunchSpots;
};

class MammothDummy final : public MissileRackDummy {
public:
    std::string id() const override { return "Mammoth"; }
    LaunchSpot GetMissileLaunchSpot() const override;
};

class MissileLauncherTruckDummy final : public MissileRackDummy {
public:
    std::string id() const override { return "Missile Launcher Truck"; }
    LaunchSpot GetMissileLaunchSpot() const override { return {FirstLoadedSpot(), false}; }
};

}  // namespace rollcall
