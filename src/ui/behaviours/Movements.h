#pragma once

#include <optional>
#include <string_view>

#include "ui/behaviours/TinyBehaviour.h"

namespace rollcall {

enum class Axis3D { X = 1, Y = 2, Z = 4 };

constexpr std::string_view EnumNames(Axis3D) {
    return "X=1 Y=2 Z=4";
}

// Shuttles along one local axis between two coordinates, from wherever it starts.
class BackAndForthMovement : public TinyBehaviourUpdate {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnCreate() override;
    void UpdateSelf(float dt) override;

    float _min = -5;
    float _max = 5;
    Axis3D _axis = Axis3D::X;
    float _speed = 1;

    float _time = 0;
    std::optional<int> _coordinate;
};

// Swings along an axis on a sine of the game time.
class WaveMovement : public TinyBehaviourUpdate {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnCreate() override { _origin = transform().localPosition(); }
    void UpdateSelf(float dt) override;

    float _frequency = 0;  // radians per second
    float _amplitude = 0;
    float _offset = 0;
    engine::Vec3 _axis{};
    bool _applyOrigin = false;  // about where it started, and not about its parent

    engine::Vec3 _origin{};
};

// Stays at an offset from a target.
class CopyPosition : public TinyBehaviourUpdate {
public:
    void Describe(engine::Fields& f) override;

private:
    void UpdateSelf(float dt) override;

    engine::Transform* _target = nullptr;
    engine::Vec3 _offset{};
};

}  // namespace rollcall
