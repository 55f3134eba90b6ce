/*
 * Measures, mirrors and blends postures joint by joint, each result being a new value that leaves
 * its inputs as they were.
 */
#include "engine/animation/internal/Posture.h"

namespace engine {

Bounds Posture::bounds() const {
    Vec3 min = joints.front().position, max = min;
    for (const Joint& joint : joints) {
        min = glm::min(min, joint.position - joint.radius);
        max = glm::max(max, joint.position + joint.radius);
    }
    return Bounds::FromMinMax(min, max);
}

Posture Posture::Mirrored() const {
    Posture mirrored = *this;
    for (HumanBone bone : AllHumanBones) {
        // Reads from the untouched original, since the partner's entry in the copy may already be
        // overwritten.
        mirrored[bone] = (*this)[MirrorOf(bone)];
        mirrored[bone].position.x *= -1;
    }
    // A reflection in x keeps turns about X and reverses those about Y and Z.
    mirrored.headRotation.y *= -1;
    mirrored.headRotation.z *= -1;
    return mirrored;
}

Posture Posture::Blend(const Posture& from, const Posture& to, float t) {
    Posture blend;
    for (HumanBone bone : AllHumanBones) {
        blend[bone] = {glm::mix(from[bone].position, to[bone].position, t),
                       glm::mix(from[bone].radius, to[bone].radius, t)};
    }
    blend.headRotation = Math::Slerp(from.headRotation, to.headRotation, t);
    blend.roundness = glm::mix(from.roundness, to.roundness, t);
    return blend;
}

}  // namespace engine
