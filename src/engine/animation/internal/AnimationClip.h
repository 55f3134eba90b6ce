#pragma once

#include "engine/animation/internal/Pose.h"

namespace engine {

// Poses that are passed through smoothly, at even intervals. The fields are authored under their own names.
class AnimationClip final : public Asset {
public:
    struct Cue {
        float time = 0;
        std::string call;

        void Describe(Fields& f) { f.required("time", time).required("call", call); }
    };

    void Describe(Fields& f) override;
    void Verify() override;

    std::vector<const Pose*> keys;
    // The keys are followed by their mirror images: half a stride makes a whole one.
    bool thenMirrored = false;
    // In seconds.
    float length = 1;
    // Each animator starts a loop elsewhere, so that a crowd does not move as one. Other clips hold their last key.
    bool loop = false;
    std::vector<Cue> events;
};

// A clip or a pose, worked out for one skeleton.
class Motion {
public:
    Motion(const Pose& pose, const Posture& rest);
    Motion(const AnimationClip& clip, const Posture& rest);

    // Null for a pose.
    const AnimationClip* clip() const { return _clip; }
    float length() const { return _clip ? _clip->length : 0; }
    bool loops() const { return _clip && _clip->loop; }
    // Around all keys.
    const Bounds& bounds() const { return _bounds; }

    Posture Sample(float time) const;

private:
    const Posture& Key(int index) const;

    const AnimationClip* _clip = nullptr;
    std::vector<Posture> _keys;
    Bounds _bounds;
};

}  // namespace engine
