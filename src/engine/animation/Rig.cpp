/*
 * Holds the bones of one body and works them out on demand. Follow marks an animator as pending,
 * posture() samples it into _posture, and later reads reuse that until the next Follow. Edits are
 * written over the sampled posture and are replaced when the animator is sampled again.
 */
#include "engine/animation/Rig.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Rig::Describe(Fields& f) {
    f.required("skeleton", _skeleton);
}

const Posture& Rig::posture() const {
    if (_pending) _posture = std::exchange(_pending, nullptr)->Sample();
    return _posture ? *_posture : restPosture();
}

const Posture& Rig::restPosture() const {
    return _skeleton->rest();
}

Bounds Rig::localBounds() const {
    return _pending ? _pending->SampleBounds() : posture().bounds();
}

Vec3 Rig::BonePosition(HumanBone bone) const {
    return transform().TransformPoint(posture()[bone].position);
}

float Rig::BoneRadius(HumanBone bone) const {
    return posture()[bone].radius * std::abs(transform().worldScale().x);
}

Quat Rig::headRotation() const {
    return transform().rotation() * posture().headRotation;
}

Vec3 Rig::BoneLocalPosition(HumanBone bone) const {
    const Posture& rest = restPosture();
    return rest[bone].position - (bone == HumanBone::Hips ? Vec3() : rest[ParentOf(bone)].position);
}

void Rig::SetBonePosition(HumanBone bone, Vec3 position) {
    Posture& posture = Edit();
    const Vec3 shift = transform().InverseTransformPoint(position) - posture[bone].position;
    _placed.set(IndexOf(bone));

    std::bitset<HumanBoneCount> moved;
    for (HumanBone other : AllHumanBones) {
        // Parents come first, so one pass carries the shift down the limb. If LeftHand was placed
        // before and LeftUpperArm moves now, LeftLowerArm goes along and LeftHand stays.
        if (other != bone && (_placed[IndexOf(other)] || !moved[IndexOf(ParentOf(other))])) continue;
        moved.set(IndexOf(other));
        posture[other].position += shift;
    }
}

void Rig::Follow(const Animator& animator) {
    _pending = &animator;
    _placed.reset();
    _edited = false;
}

Posture& Rig::Edit() {
    // Reading the posture first settles a pending sample, which would otherwise replace the edit
    // at the next read.
    const Posture& current = posture();
    _edited = true;
    return _posture ? *_posture : _posture.emplace(current);
}

}  // namespace engine
