#pragma once

#include <memory>
#include <span>

#include "engine/physics/Body.h"
#include "engine/scene/SceneObject.h"
#include "engine/streams/Stream.h"

namespace engine {

// Lets the Rig at or below its object fall limp. Until then it costs nothing. Its limbs are on the layer "Ragdoll";
// they meet solid colliders, but no triggers, no casts and no other limbs.
// Authored: _mass (4, of the whole).
class Ragdoll final : public Component {
public:
    Ragdoll();
    ~Ragdoll() override;
    void Describe(Fields& f) override;
    void Verify() override;

    // Stops the animator and hands the pose over to physics across the duration, in scaled time. The limbs set off at
    // the velocity of the body that carries the character, or that it was taken off in this frame. It works once, and
    // only while the ragdoll is active and enabled.
    void Kill(float duration);
    // The hand-over is complete.
    bool dead() const { return _dead; }
    // Fires once, in the physics step that completes the hand-over; never inside Kill.
    Stream<> onDeath() const { return _onDeath.stream(this); }

    // The limbs, hips first; none before Kill. They last until the ragdoll is disabled or destroyed.
    std::span<Body* const> bodies() const;
    Body* hips() const { return bodies().empty() ? nullptr : bodies().front(); }

private:
    struct Fall;

    void OnCreate() override;
    void OnDisable() override;
    void OnParentChanged() override;

    void CountDown();
    void Show();

    float _mass = 4;
    bool _killed = false;
    bool _dead = false;
    StreamSource<> _onDeath;
    std::unique_ptr<Fall> _fall;
    Ref<Transform> _parent, _formerParent;
    std::int64_t _takenOffInFrame = -1;
};

}  // namespace engine
