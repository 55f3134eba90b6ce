#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "framework/base/CoreBehaviour.h"
#include "framework/base/UpdateMethod.h"

namespace engine {
class Camera;
class Fields;
class Transform;
}  // namespace engine

namespace rollcall {

// Keeps an element of the canvas over a point of the world. Validate places it at once; a step eases it there.
class WorldSpaceToCanvasSpace : public CoreBehaviour {
public:
    enum class Borders { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8 };
    friend constexpr std::string_view EnumNames(Borders) { return "None Left Right Top=4 Bottom=8"; }

    void Describe(engine::Fields& f) override;

    engine::Vec3 worldPosition() const { return _worldPosition; }
    void setWorldPosition(engine::Vec3 position);
    // When set, it wins over the point.
    engine::Transform* followWorldObject() const { return _followWorldObject; }
    void setFollowWorldObject(engine::Transform* target);
    // The main camera unless one was set.
    engine::Camera* camera() const;
    void setCamera(engine::Camera* camera) { _camera = camera; }

    engine::Vec2 offset;
    engine::Vec3 offsetWorld;
    // The edges of the screen that it keeps `bordersOffset` pixels away from, with its pivot or its whole rectangle.
    Borders borders = Borders::None;
    float bordersOffset = 0;
    bool applyBorderToSize = false;
    UpdateMethod updateMethod = UpdateMethod::None;

private:
    void ValidateInternal() override { Place(0); }
    void OnFrame() override { StepIf(UpdateMethod::PerFrame); }
    void OnLateFrame() override { StepIf(UpdateMethod::PerFrameLate); }
    void OnPhysicsStep() override { StepIf(UpdateMethod::PerPhysicsStep); }
    void StepIf(UpdateMethod now);
    void Place(float seconds);
    engine::Vec2 KeepOnScreen(engine::Vec2 point) const;

    engine::Vec3 _worldPosition;
    engine::Transform* _followWorldObject = nullptr;
    engine::Camera* _camera = nullptr;
};

}  // namespace rollcall
