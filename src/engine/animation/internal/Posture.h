#pragma once

#include "engine/animation/HumanBone.h"
#include "engine/core/Math.h"

namespace engine {

// The shape of a body at one moment, in its own space. Limbs are tubes through the joints, so they cannot come apart,
// and only the head needs a rotation.
struct Posture {
    struct Joint {
        Vec3 position;
        float radius = 0;
    };

    std::array<Joint, HumanBoneCount> joints;
    Quat headRotation;
    // From 0, straight limbs with distinct elbows and knees, to 1, where each limb is one arc.
    float roundness = 0;

    Joint& operator[](HumanBone bone) { return joints[IndexOf(bone)]; }
    const Joint& operator[](HumanBone bone) const { return joints[IndexOf(bone)]; }

    Bounds bounds() const;
    Posture Mirrored() const;
    static Posture Blend(const Posture& from, const Posture& to, float t);
};

}  // namespace engine
