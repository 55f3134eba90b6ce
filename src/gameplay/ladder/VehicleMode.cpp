/*
 * Reads a rung's three vehicles and a level's highest rung from authored data, and refuses a rung
 * whose vehicles differ in seat count.
 */
#include "gameplay/ladder/VehicleMode.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Error.h"
#include "gameplay/vehicles/VehicleDummy.h"

namespace rollcall {

void VehicleMode::VehicleInfo::Describe(engine::Fields& f) {
    f("dummy", dummy)("price", price)("icon", icon);
}

void VehicleMode::Describe(engine::Fields& f) {
    f("main", main)("alt1", alt1)("alt2", alt2);
}

void VehicleMode::Verify() {
    // Levels count on a rung's seats, whichever of its vehicles the player drives.
    for (const VehicleInfo& info : infos()) {
        // A missing main or alternative is allowed and compared with nothing. With a main of 6
        // seats, an alternative of 8 stops the content with an error.
        if (!main.dummy || !info.dummy || info.dummy->seatCount() == main.dummy->seatCount()) continue;
        throw engine::ContentError(fmt::format("{} has {} seats but {} has {}", info.dummy->id(),
                                               info.dummy->seatCount(), main.dummy->id(), main.dummy->seatCount()));
    }
}

void LevelMaxVehicleMode::Describe(engine::Fields& f) {
    f.required("_mode", _mode);
}

}  // namespace rollcall
