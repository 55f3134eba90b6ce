#include "gameplay/ladder/VehicleIcon.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/vehicles/Showroom.h"
#include "gameplay/vehicles/VehicleDummy.h"

namespace rollcall {
namespace {

// As large as the gift window shows it on a 540x960 screen, and the store's cell on a 1080x1920 one. The pictures are
// kept packed for as long as the game runs: unpacked, the 21 of them held 8.6 MB at 320 pixels.
constexpr engine::PortraitOptions Framing{.size = {256, 256}, .angles = {24, 230, 0}};

}  // namespace

VehicleIcon::VehicleIcon() : Texture(Framing.size, Kept::Packed) {}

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
