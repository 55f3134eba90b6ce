#include "playtest/Pilot.h"

#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/vehicles/Steering.h"
#include "gameplay/vehicles/VehicleDummy.h"

namespace playtest {
namespace {

using engine::IVec2;
using engine::Vec2;
using engine::Vec3;

constexpr float SecondsBetweenLooks = 0.08f;
// The way ahead is cut into slices, and each slice into lanes and, for a flier, floors.
constexpr float SliceDepth = 2;
constexpr int Slices = 18;
constexpr Vec2 Cell{0.4f, 0.5f};
constexpr int LanesEachSide = 8;
constexpr IVec2 MostCellsPerSlice{2, 1};
constexpr float Effort = 0.03f;
constexpr float Fall = 200;
// Room left beside a hazard, and how squarely a prize is aimed at.
constexpr float Berth = 0.4f;
constexpr float Grip = 0.3f;

// How a drag feels: the units that a whole screen of it moves the vehicle, and the seconds by which that trails.
constexpr Vec2 UnitsPerScreen{10.5f, 16.5f};
constexpr Vec2 Lag{0.1f, 0.25f};
constexpr float Haste = 9;

}  // namespace

void Pilot::Steer(rollcall::PlayerView& player, Thumb& thumb, float seconds) {
    _untilNextLook -= seconds;
    if (_untilNextLook <= 0) {
        _untilNextLook = SecondsBetweenLooks;
        _outlook.Look(player);
        _aim = Plan(player);
    }
    const Vec2 comingToRest = Vec2(player.transform().position()) + Vec2(player.rigidbody()->velocity()) * Lag;
    Vec2 drag = (_aim - comingToRest) / UnitsPerScreen * Haste;
    if (!player.vehicleDummy()->SteersOn(rollcall::Axis2D::X)) drag.x = 0;
    if (!player.vehicleDummy()->SteersOn(rollcall::Axis2D::Y)) drag.y = 0;
    thumb.Drag(drag, seconds);
}

Vec2 Pilot::Plan(rollcall::PlayerView& player) const {
    const rollcall::VehicleDummy& vehicle = *player.vehicleDummy();
    const auto* flier = dynamic_cast<const rollcall::IAirVehicle*>(&vehicle);
    const Vec3 here = player.transform().position();
    const engine::Bounds nose = vehicle.ramSensor()->bounds();
    const int side = vehicle.SteersOn(rollcall::Axis2D::X) ? LanesEachSide : 0;
    const IVec2 size{2 * side + 1, flier ? static_cast<int>(flier->upperAltitude() / Cell.y) + 1 : 1};
    const auto placeOf = [&](IVec2 cell) { return Vec2(cell.x - side, cell.y) * Cell; };

    const auto worthAt = [&](const std::vector<const Outlook::Thing*>& things, Vec2 place, float z) {
        const auto beneath = [&](const engine::Bounds& road) {
            return std::abs(place.x - road.center.x) < road.extents.x - Berth &&
                   std::abs(z - road.center.z) <= road.extents.z;
        };
        float worth = flier || std::ranges::any_of(_outlook.ground, beneath) ? 0 : -Fall;
        for (const Outlook::Thing* thing : things) {
            const Vec2 apart = glm::abs(place + Vec2(0, nose.center.y - here.y) - Vec2(thing->bounds.center));
            const Vec2 reach =
                Vec2(thing->bounds.extents) + (thing->worth < 0 ? Vec2(nose.extents) + Berth : Vec2(Grip));
            if (apart.x < reach.x && (apart.y < reach.y || (!flier && thing->bounds.min().y < nose.size().y))) {
                // The middle of a prize is a little better than its edge.
                worth += thing->worth * (thing->worth > 0 ? 1 - 0.2f * glm::length(apart / reach) : 1);
            }
        }
        return _reckless ? -worth : worth;
    };

    // From the far end back: the most that can still be had from each cell, and the cell to go on to.
    const auto index = [&](IVec2 cell) {
        return static_cast<size_t>(cell.y) * static_cast<size_t>(size.x) + static_cast<size_t>(cell.x);
    };
    std::vector<float> best(index({0, size.y})), further = best;
    std::vector<std::vector<IVec2>> next(Slices, std::vector<IVec2>(best.size()));
    // The effort of each move from a cell to one beside it, worked out once rather than for every cell.
    const IVec2 moves = 2 * MostCellsPerSlice + 1;
    std::vector<float> effortOf(static_cast<size_t>(moves.x * moves.y));
    const auto move = [&](IVec2 by) {
        return static_cast<size_t>(by.y + MostCellsPerSlice.y) * static_cast<size_t>(moves.x) +
               static_cast<size_t>(by.x + MostCellsPerSlice.x);
    };
    for (IVec2 by = -MostCellsPerSlice; by.y <= MostCellsPerSlice.y;
         by = by.x < MostCellsPerSlice.x ? by + IVec2(1, 0) : IVec2(-MostCellsPerSlice.x, by.y + 1))
        effortOf[move(by)] = Effort * glm::length(Vec2(by));
    for (int slice = Slices - 1; slice >= 0; --slice) {
        const float z = here.z + SliceDepth * static_cast<float>(slice);
        std::vector<const Outlook::Thing*> things;
        for (const Outlook::Thing& thing : _outlook.things) {
            // A hazard is in the way for as long as the vehicle is beside it.
            const float depth = thing.worth < 0 ? nose.extents.z + SliceDepth : SliceDepth / 2;
            if (std::abs(thing.bounds.center.z - z) < depth) things.push_back(&thing);
        }
        std::swap(best, further);
        const float lateness = 1 + 0.2f * static_cast<float>(slice);
        for (IVec2 cell; cell.y < size.y; cell = cell.x + 1 < size.x ? cell + IVec2(1, 0) : IVec2(0, cell.y + 1)) {
            const IVec2 low = glm::max(cell - MostCellsPerSlice, IVec2(0)),
                        high = glm::min(cell + MostCellsPerSlice, size - 1);
            float most = std::numeric_limits<float>::lowest();
            for (IVec2 to = low; to.y <= high.y; to = to.x < high.x ? to + IVec2(1, 0) : IVec2(low.x, to.y + 1)) {
                // Moving costs more the later it is left, so that the vehicle lines up early.
                const float worth = further[index(to)] - effortOf[move(to - cell)] * lateness;
                if (worth <= most) continue;
                most = worth;
                next[slice][index(cell)] = to;
            }
            best[index(cell)] = most + worthAt(things, placeOf(cell), z);
        }
    }

    IVec2 cell = glm::clamp(IVec2(glm::round(Vec2(here) / Cell)) + IVec2(side, 0), IVec2(0), size - 1);
    for (int slice = 0; slice < 2; ++slice) cell = next[slice][index(cell)];
    return placeOf(cell);
}

}  // namespace playtest
