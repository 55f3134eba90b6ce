/*
 * Moves an object a step at a time: to and fro between two bounds, on a sine wave, or after a
 * target. The first two write the local position, the last the world position.
 */
#include "ui/behaviours/Movements.h"

#include <stdexcept>

#include "engine/assets/Fields.h"

namespace rollcall {
namespace {

// The enum values are separate bits, so a combination such as 3 matches no case and throws.
int CoordinateOf(Axis3D axis) {
    switch (axis) {
        case Axis3D::X: return 0;
        case Axis3D::Y: return 1;
        case Axis3D::Z: return 2;
    }
    throw std::out_of_range("BackAndForthMovement moves along exactly one axis");
}

}  // namespace

void BackAndForthMovement::Describe(engine::Fields& f) {
    TinyBehaviourUpdate::Describe(f);
    f("_min", _min)("_max", _max).required("_axis", _axis)("_speed", _speed);
}

void BackAndForthMovement::OnCreate() {
    _coordinate = CoordinateOf(_axis);
    // Starts the ping-pong at the present place: with _min -5 and a coordinate of 2, _time is 7.
    _time = transform().localPosition()[*_coordinate] - _min;
}

void BackAndForthMovement::UpdateSelf(float dt) {
    if (!_coordinate) return;
    _time += _speed * dt;
    // Read anew each step, so the other two coordinates stay free for others to move.
    engine::Vec3 position = transform().localPosition();
    position[*_coordinate] = _min + engine::Math::PingPong(_time, _max - _min);
    transform().setLocalPosition(position);
}

void WaveMovement::Describe(engine::Fields& f) {
    TinyBehaviourUpdate::Describe(f);
    f("_frequency", _frequency)("_amplitude", _amplitude)("_offset", _offset);
    f("_axis", _axis)("_applyOrigin", _applyOrigin);
}

void WaveMovement::UpdateSelf(float) {
    // Taken from the clock, not summed from dt, so equal settings swing in step.
    const float wave = std::sin(_offset + _frequency * engine::Time::time()) * _amplitude;
    transform().setLocalPosition((_applyOrigin ? _origin : engine::Vec3(0)) + _axis * wave);
}

void CopyPosition::Describe(engine::Fields& f) {
    TinyBehaviourUpdate::Describe(f);
    f.required("_target", _target)("_offset", _offset);
}

void CopyPosition::UpdateSelf(float) {
    transform().setPosition(_target->position() + _offset);
}

}  // namespace rollcall
