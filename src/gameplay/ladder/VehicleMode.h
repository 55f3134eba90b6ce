#pragma once

#include <array>

#include "engine/canvas/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/settings/Settings.h"

namespace engine {
class Fields;
}  // namespace engine

namespace rollcall {

class VehicleDummy;

// One rung of the vehicle ladder: a main vehicle and two alternatives with as many seats.
class VehicleMode : public SettingsSO {
public:
    struct VehicleInfo {
        VehicleDummy* dummy = nullptr;
        int price = 0;
        engine::Sprite* icon = nullptr;

        void Describe(engine::Fields& f);
    };

    void Describe(engine::Fields& f) override;
    void Verify() override;
    std::array<VehicleInfo, 3> infos() const { return {main, alt1, alt2}; }

    VehicleInfo main, alt1, alt2;
};

// On a level's root: the highest rung that can be reached in it.
class LevelMaxVehicleMode : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    const VehicleMode* mode() const { return _mode; }

private:
    VehicleMode* _mode = nullptr;
};

}  // namespace rollcall
