#pragma once

#include "engine/render/Texture.h"

namespace rollcall {

class VehicleDummy;

// A picture of a vehicle with every seat filled, taken when it is first drawn. Authored: "vehicle".
class VehicleIcon final : public engine::Texture {
public:
    VehicleIcon();

    void Describe(engine::Fields& f) override;

private:
    engine::Bitmap Paint() const override;

    VehicleDummy* _vehicle = nullptr;
};

}  // namespace rollcall
