/*
 * Emits, moves and draws short-lived meshes, up to a fixed number per system. Enabling or playing
 * a system restarts its clock and arms its stop notice; after that each Advance ages and moves the
 * living particles, drops the expired ones, emits what the rate and burst owe, and reports once
 * the whole effect has run out. Bounds and drawing read the particles as the last step left them.
 * Particles are kept in world space, or in the object's space if the system is local, so each step
 * that places, pulls, bounds or draws them must respect that choice.
 */
#include "engine/particles/ParticleSystem.h"

#include <utility>

#include <fmt/core.h>

#include "engine/animation/Rig.h"
#include "engine/animation/RigRenderer.h"
#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/internal/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/internal/PhaseList.h"

namespace engine {
namespace {

using ParticleSystems = PhaseList<ParticleSystem, Step::ParticleSystems>;

// Steps of this angle fill a ring evenly, however many are taken.
constexpr float GoldenAngle = 137.508f;

float Draw(ParticleRange range, RandomGenerator& random) {
    return random.Range(range.min, range.max);
}

// Reads the values as a curve with evenly spaced points. For {1, 3, 2} at t = 0.75, the place is
// 1.5, halfway between 3 and 2, which gives 2.5. At t = 1 the neighbour's index is held to the
// last value. An empty list gives the factor 1.
float SampleEvenly(const std::vector<float>& values, float t) {
    if (values.empty()) return 1;
    const float at = Math::Clamp01(t) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<size_t>(at);
    return Math::Lerp(values[index], values[std::min(index + 1, values.size() - 1)], at - static_cast<float>(index));
}

// Picks a point on the line from a random bone to its parent, then steps out by the bone's radius
// in a random direction.
Ray OnSkin(const Rig& rig, RandomGenerator& random) {
    const HumanBone bone = AllHumanBones[random.Range(0, static_cast<int>(HumanBoneCount))];
    const Vec3 core = Math::Lerp(rig.BonePosition(bone), rig.BonePosition(ParentOf(bone)), random.Value());
    const Vec3 outwards = random.OnUnitSphere();
    return {core + outwards * rig.BoneRadius(bone), outwards};
}

}  // namespace

// A single number fills both ends, so 3 reads as [3, 3]; equal ends are accepted.
void FieldCodec<ParticleRange>::Read(ParticleRange& range, const FieldSource& source) {
    const bool isPair = source.json().isArray() && source.json().size() == 2;
    source.Expect(isPair || source.json().isNumber(), "a number or [min, max]");
    FieldCodec<float>::Read(range.min, isPair ? source[0] : source);
    FieldCodec<float>::Read(range.max, isPair ? source[1] : source);
    if (range.min > range.max) source.Fail("the minimum is above the maximum");
}

void ParticleSystem::Describe(Fields& f) {
    Renderer::Describe(f);
    f("mesh", _mesh)("proportions", _proportions)("colors", _colors);
    f("burst", _burst)("rate", _rate)("duration", _duration)("loop", _loop);
    f("shape", _shape)("extents", _extents)("spread", _spread);
    f("lifetime", _lifetime)("speed", _speed)("size", _size)("spin", _spin);
    f("gravity", _gravity)("drag", _drag)("sizeOverLife", _sizeOverLife)("local", _local);
}

void ParticleSystem::Verify() {
    // Move divides a particle's age by its lifetime, so even the shortest that can be drawn must
    // be above 0.
    if (_lifetime.min <= 0) throw ContentError("particles need a lifetime above 0");
    constexpr auto Most = static_cast<float>(MostParticles);
    if (_burst > static_cast<int>(MostParticles))
        throw ContentError(fmt::format("\"burst\" is {}: a system holds at most {} particles", _burst, MostParticles));
    // Written so that a rate or a lifetime that is no number fails too.
    if (!(_rate * _lifetime.max <= Most)) {
        // A rate of 200 with a longest lifetime of 5 s comes to 1000 and passes; with 6 s it comes
        // to 1200 and is refused.
        throw ContentError(
            fmt::format("\"rate\" is {}: over the longest lifetime, {} s, a system would hold more "
                        "than the {} particles that it may",
                        _rate, _lifetime.max, MostParticles));
    }
    // Emit makes the burst due again whenever the duration has passed; without a duration, that
    // would be in every frame.
    if (_loop && _burst > 0 && _duration <= 0) throw ContentError("a burst that loops needs a duration");
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Service<ParticleSystems>().Add(*this);
    Restart();
}

// Clearing _stopDue as well keeps Advance from calling _onStopped for a system that was switched
// off.
void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Service<ParticleSystems>().Remove(*this);
    _particles.clear();
    _emitting = _stopDue = false;
}

// Living particles stay, and run out beside the new ones.
void ParticleSystem::Restart() {
    _random = Random::Fork();
    _emitting = _burstDue = _stopDue = true;
    _time = _owed = 0;
}

// Disabled systems are passed over; OnEnable restarts them when their turn comes.
void ParticleSystem::Play() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        if (system->isActiveAndEnabled()) system->Restart();
    }
}

// _stopDue stays set, so Advance goes on moving what lives and still reports the end.
void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->_emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->_particles.clear();
}

bool ParticleSystem::isPlaying() const {
    const auto busy = [](const ParticleSystem* system) { return system->_emitting || !system->_particles.empty(); };
    return busy(this) || std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(), busy);
}

// DrawParticle prefers _colors to the start colour, so the list has to go. Living particles keep
// the colour they were drawn with.
void ParticleSystem::setStartColor(Color color) {
    _colors.clear();
    SetPropertyBlock({color});
}

void ParticleSystem::setStartSize(float size) {
    // Setting 2 on a range of [1, 4] gives [0.5, 2]. A largest size of 0 has no proportion to
    // keep, so both ends become the new size.
    _size = {_size.max > 0 ? size * _size.min / _size.max : size, size};
}

void ParticleSystem::setShapeBody(RigRenderer* body) {
    _shapeBody = body ? &body->rig() : nullptr;
}

// Moving comes before emitting, so a new particle is first shown where it was drawn, at age 0.
void ParticleSystem::Advance() {
    if (!_stopDue) return;
    const float seconds = Time::deltaTime();
    for (Particle& particle : _particles) Move(particle, seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_emitting) Emit(seconds);

    if (isPlaying()) return;
    // Cleared before the call, so that a callback which plays the effect again keeps the flag that
    // Restart sets.
    _stopDue = false;
    if (_onStopped) _onStopped();
}

void ParticleSystem::Emit(float seconds) {
    // A system that does not loop is owed only for what is left of its duration: with 0.01 s to
    // go, a frame of 0.02 s counts for half.
    _owed += _rate * (_loop ? seconds : std::min(seconds, _duration - _time));
    if (std::exchange(_burstDue, false)) _owed += static_cast<float>(_burst);
    // Counted out at once, since a float past 2^24 counts down by ones no more; what finds no room is let go.
    const size_t room = MostParticles - std::min(_particles.size(), MostParticles);
    size_t due = room;
    // The fraction is carried over: at 30 a second, a frame of 0.05 s owes 1.5, so one particle is
    // emitted and 0.5 waits.
    if (_owed < static_cast<float>(room)) {
        due = _owed >= 1 ? static_cast<size_t>(_owed) : 0;
        _owed -= static_cast<float>(due);
    } else {
        _owed = 0;
    }
    for (size_t particle = 0; particle < due; ++particle) _particles.push_back(DrawParticle());

    _time += seconds;
    if (_time < _duration) return;
    // At the end of the duration a loop goes on, with its burst due in the next call; any other
    // system stops emitting.
    _emitting = _burstDue = _loop;
    _time = Math::Repeat(_time, _duration);
}

// In the object's space.
Ray ParticleSystem::DrawOrigin() {
    // The shape Body without a body matches none of the tests and ends at the sphere below.
    if (_shape == Shape::Body && _shapeBody) {
        const Ray skin = OnSkin(*_shapeBody, _random);
        return {transform().InverseTransformPoint(skin.origin), skin.direction};
    }
    if (_shape == Shape::Box) {
        const Vec3 within{_random.Range(-1.0f, 1.0f), _random.Range(-1.0f, 1.0f), _random.Range(-1.0f, 1.0f)};
        return {within * _extents, Forward};
    }
    if (_shape == Shape::Ring) {
        // The angle carries on from particle to particle, and through a restart: 137.5, 275.0,
        // then 52.5 degrees.
        _ringAngle = Math::Repeat(_ringAngle + GoldenAngle, 360);
        const Vec3 outwards = Math::AngleAxis(_ringAngle, Forward) * Right;
        return {outwards * _extents + Forward * _random.Range(-_extents.z, _extents.z), outwards};
    }
    const Vec3 outwards = _random.OnUnitSphere();
    return {outwards * _extents * _random.Value(), outwards};
}

Particle ParticleSystem::DrawParticle() {
    Ray start = DrawOrigin();
    // The cross product gives an axis at right angles to the direction, so turning about it tilts
    // the particle by exactly the angle drawn.
    const Vec3 swerveAxis = Math::Normalized(glm::cross(start.direction, _random.OnUnitSphere()));
    // The root spreads particles evenly over the cone instead of crowding its middle: a value of
    // 0.25 with a spread of 40 tilts by 20 degrees.
    start.direction = Math::AngleAxis(_spread * std::sqrt(_random.Value()), swerveAxis) * start.direction;
    // Done once, at birth, so later movement of the object leaves these particles behind. The
    // direction is only rotated, so the object's scale does not change the speed.
    if (!_local) start = {transform().TransformPoint(start.origin), transform().rotation() * start.direction};

    Particle particle;
    particle.position = start.origin;
    particle.velocity = start.direction * Draw(_speed, _random);
    particle.spin = Draw(_spin, _random);
    particle.spinAxis = _random.OnUnitSphere();
    particle.rotation = Math::LookRotation(particle.spin != 0 ? _random.OnUnitSphere() : start.direction);
    particle.lifetime = Draw(_lifetime, _random);
    particle.startSize = Draw(_size, _random);
    particle.size = particle.startSize * SampleEvenly(_sizeOverLife, 0);
    particle.color = _colors.empty() ? startColor() : _colors[_random.Range(0, static_cast<int>(_colors.size()))];
    return particle;
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    // Gravity pulls down in the world, even when a local system's object is tilted.
    const Vec3 down = _local ? glm::inverse(transform().rotation()) * -Up : -Up;
    const Vec3 before = particle.velocity;
    // Exponential drag slows by the same share however the time is cut into frames: a drag of 2
    // over 0.5 s leaves about 37%.
    particle.velocity = before * std::exp(-_drag * seconds) + down * _gravity * seconds;
    // The mean of the old and new velocity is exact under gravity alone: from rest, with gravity
    // 10 and 0.1 s, the particle falls 0.05.
    particle.position += (before + particle.velocity) * (seconds / 2);
    // Without gravity the path stays straight, since drag only shortens the velocity, and the
    // rotation given at birth still holds.
    if (particle.spin != 0)
        particle.rotation = Math::AngleAxis(particle.spin * seconds, particle.spinAxis) * particle.rotation;
    else if (_gravity != 0)
        particle.rotation = Math::LookRotation(particle.velocity);
    particle.age += seconds;
    particle.size = particle.startSize * SampleEvenly(_sizeOverLife, particle.age / particle.lifetime);
}

Bounds ParticleSystem::bounds() const {
    if (_particles.empty()) return {transform().position(), {}};
    Bounds all{_particles.front().position, {}};
    // Half the diagonal of the proportions, so that a mesh within a unit cube about its origin
    // stays inside however it is turned.
    const float reach = glm::length(_proportions) / 2;
    for (const Particle& particle : _particles) all.Encapsulate({particle.position, Vec3(particle.size * reach)});
    return _local ? all.Transformed(transform().localToWorld()) : all;
}

void ParticleSystem::Submit(DrawList& list) const {
    if (!_mesh) return;
    for (const Particle& particle : _particles) {
        if (particle.size <= 0) continue;
        const Mat4 matrix = Math::Compose(particle.position, particle.rotation, _proportions * particle.size);
        // A local system's particles take the object's matrix only here, which is what makes them
        // follow it.
        list.Add(*_mesh, material(), _local ? transform().localToWorld() * matrix : matrix, particle.color);
    }
}

}  // namespace engine
