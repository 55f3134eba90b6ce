#include "gameplay/ladder/VehicleIcon.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/vehicles/Showroom.h"
#include "gameplay/vehicles/VehicleDummy.h"

namespace rollcall {
namespace {

constexpr engine::PortraitOptions Framing{.size = {320, 320}, .angles = {24, 230, 0}};

}  // namespace

VehicleIcon::VehicleIcon() : Texture(Framing.size) {}

void VehicleIcon::Describe(engine::Fields& f) {
    f.required("vehicle", _vehicle);
}

engine::Bitmap VehicleIcon::Paint() const {
    auto* graphics = engine::FindService<engine::Graphics>();
    if (!graphics) return engine::Bitmap(size());

    const VehicleDummy& model = *engine::Instantiate(*_vehicle);
    Showroom::FillSeats(model, model.seatCount());
    engine::Bitmap picture = graphics->Portrait(model.object(), Framing);
    // Destruction waits for the end of a frame, and until then its sensors must touch nothing.
    model.object().SetActive(false);
    engine::Destroy(&model.object());
    return picture;
}

}  // namespace rollcall
