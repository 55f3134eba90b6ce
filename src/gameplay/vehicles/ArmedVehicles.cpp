/*
 * Lets the armed vehicles choose the seat to launch from: the base asks its subclass for a spot
 * and can shoot only if that spot is active, and the rack-based kind offers its first active one.
 */
#include "gameplay/vehicles/ArmedVehicles.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/camera/Spline.h"
#include "gameplay/missiles/MissileLauncherController.h"
#include "gameplay/vehicles/VehicleDummySpot.h"
#include "gameplay/vehicles/WheelVehicles.h"

namespace rollcall {

void MissileLauncherDummy::Describe(engine::Fields& f) {
    TwoRowWheelVehicleDummy::Describe(f);
    f("_missileTemplate", _missileTemplate).required("_missileCurve", _missileCurve);
}

bool MissileLauncherDummy::CanShoot() const {
    const VehicleDummySpot* spot = GetMissileLaunchSpot().spot;
    return spot && spot->isActive();
}

void TankDummy::Describe(engine::Fields& f) {
    MissileLauncherDummy::Describe(f);
    f.required("_missileLaunchSpot", _missileLaunchSpot);
}

void MissileRackDummy::Describe(engine::Fields& f) {
    MissileLauncherDummy::Describe(f);
    f.required("_missileLaunchSpots", _missileLaunchSpots);
}

VehicleDummySpot* MissileRackDummy::FirstLoadedSpot() const {
    // The order of the list is the order of firing.
    const auto found = std::ranges::find_if(_missileLaunchSpots, &VehicleDummySpot::isActive);
    return found == _missileLaunchSpots.end() ? nullptr : *found;
}

MissileLauncherDummy::LaunchSpot MammothDummy::GetMissileLaunchSpot() const {
    VehicleDummySpot* spot = FirstLoadedSpot();
    // The flag is true when the first active spot is also the last in the list: of three spots
    // with just the third active, the result is the third and true. The null test keeps back()
    // from being called on an empty list.
    return {spot, spot && spot == _missileLaunchSpots.back()};
}

}  // namespace rollcall
