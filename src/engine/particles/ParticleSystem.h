#pragma once

#include <span>

#include "engine/assets/FieldCodec.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;
class Rig;
class RigRenderer;

// A number drawn afresh for each particle; authored as one number or as [min, max].
struct ParticleRange {
    float min = 0, max = 0;
};
template <>
struct FieldCodec<ParticleRange> {
    static void Read(ParticleRange& range, const FieldSource& source);
};

// One living particle. Its spin is in degrees per second.
struct Particle {
    Vec3 position, velocity;
    Quat rotation;
    Vec3 spinAxis;
    float spin = 0;
    float age = 0, lifetime = 0;
    float startSize = 0, size = 0;
    Color color;
};

// Throws out small meshes, in scaled time; on a canvas a CanvasParticles shows them. It plays whenever it is enabled
// and is emptied when it is disabled. Systems on the objects below it are part of the same effect.
//
// Authored, beside a Renderer's fields ("color" is the start colour):
//   "mesh", "proportions"                    what a particle is
//   "colors"                                 each particle takes one of these in place of the start colour
//   "burst", "rate", "duration", "loop"      so many at the start, and so many a second for that long
//   "shape"                                  Sphere, Ring (in X and Y) and Body throw outwards, Box along Z
//   "extents"                                the half size of the shape that they start in
//   "spread"                                 degrees by which a particle strays from the shape's direction
//   "lifetime", "speed", "size", "spin"      each a number or [min, max]; without spin a particle points along its way
//   "gravity", "drag"                        how it falls and slows
//   "sizeOverLife"                           factors of the size, spread evenly over a particle's life
//   "local"                                  the particles move with the object
//
// A system holds at most MostParticles. Content may ask for no more: a burst, or a rate times the longest lifetime,
// above it is refused. What is owed beyond it while the system is full (a burst played again, or looped, before the
// last has run out) is never emitted.
class ParticleSystem final : public Renderer {
public:
    static constexpr size_t MostParticles = 1000;

    enum class Shape { Sphere, Ring, Box, Body };
    friend constexpr std::string_view EnumNames(Shape) { return "Sphere Ring Box Body"; }

    void Describe(Fields& f) override;
    void Verify() override;

    // These include the systems below. Play starts from time 0; nothing is emitted before the frame's particle phase,
    // so an effect can be placed and adjusted after it was started. Stop lets the living particles run out.
    void Play();
    void Stop();
    void Clear();
    // It is emitting or has living particles, or one of the systems below does.
    bool isPlaying() const;
    // Called in the particle phase when an effect that was played has run out; not when it is disabled.
    void setOnStopped(std::function<void()> onStopped) { _onStopped = std::move(onStopped); }

    Color startColor() const { return color(); }
    void setStartColor(Color color);
    // The largest; an authored range keeps its proportion.
    float startSize() const { return _size.max; }
    void setStartSize(float size);
    float maxStartLifetime() const { return _lifetime.max; }
    // What the shape Body emits from. Without one, or once it is gone, that shape is a Sphere.
    void setShapeBody(RigRenderer* body);

    // In the object's space if the system is local, else in the world's.
    std::span<const Particle> particles() const { return _particles; }
    bool isLocal() const { return _local; }
    Vec3 proportions() const { return _proportions; }

    Bounds bounds() const override;
    void Submit(DrawList& list) const override;

    // The engine calls this in the particle phase.
    void Advance();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Restart();
    void Emit(float seconds);
    Ray DrawOrigin();
    Particle DrawParticle();
    void Move(Particle& particle, float seconds) const;

    const Mesh* _mesh = nullptr;
    Vec3 _proportions{1, 1, 1};
    std::vector<Color> _colors;
    int _burst = 0;
    float _rate = 0;
    float _duration = 0;
    bool _loop = false;
    Shape _shape = Shape::Sphere;
    Vec3 _extents;
    float _spread = 0;
    ParticleRange _lifetime{1, 1}, _speed, _size{1, 1}, _spin;
    float _gravity = 0;
    float _drag = 0;
    std::vector<float> _sizeOverLife;
    bool _local = false;

    Ref<Rig> _shapeBody;
    std::function<void()> _onStopped;
    RandomGenerator _random{0};
    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _burstDue = false;
    bool _stopDue = false;
    float _time = 0;
    float _ringAngle = 0;
    float _owed = 0;  // the fraction of a particle that the rate has left over
};

}  // namespace engine
