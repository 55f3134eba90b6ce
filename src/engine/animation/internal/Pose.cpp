/*
 * Builds a posture by applying the authored changes of a pose to its base pose, or to the rest
 * posture if it has none. Apply fixes the order: sizes and turns, then length and curl, then the
 * move of the whole body, and last the reaches and places. Those last targets are therefore not
 * scaled, rotated or shifted by the pose's own move. The helpers keep limbs together by taking
 * along the bones below a moved one.
 */
#include "engine/animation/internal/Pose.h"

#include "engine/core/Error.h"

namespace engine {
namespace {

bool IsHand(HumanBone bone) {
    return bone == HumanBone::LeftHand || bone == HumanBone::RightHand;
}

bool IsFoot(HumanBone bone) {
    return bone == HumanBone::LeftFoot || bone == HumanBone::RightFoot;
}

// Takes the bones below it along.
void MoveTo(Posture& posture, HumanBone moved, Vec3 position) {
    const Vec3 shift = position - posture[moved].position;
    for (HumanBone bone : AllHumanBones) {
        if (IsBelow(bone, moved)) posture[bone].position += shift;
    }
}

void ScaleDistanceToParent(Posture& posture, HumanBone bone, float factor) {
    // A parent at height 1, a bone at 1.4 and a factor of 1.5 put the bone at 1.6.
    MoveTo(posture, bone, Math::LerpUnclamped(posture[ParentOf(bone)].position, posture[bone].position, factor));
}

// Spreads the joints along Y over that length, less what their own thickness adds at both ends if `toSkin`.
void FitLength(Posture& posture, float length, bool toSkin) {
    const auto height = [](const Posture::Joint& joint) { return joint.position.y; };
    // The two joints are copies, so the loop below can overwrite the posture without changing the
    // range it maps from. With length 2 and end radii 0.1 and 0.2, the joints run from -0.9 to
    // 0.8.
    const auto [lowest, highest] = std::ranges::minmax(posture.joints, {}, height);
    const float bottom = -length / 2 + (toSkin ? lowest.radius : 0);
    const float top = length / 2 - (toSkin ? highest.radius : 0);
    for (Posture::Joint& joint : posture.joints)
        joint.position.y = Math::Remap(height(joint), height(lowest), height(highest), bottom, top);
}

// Lays the body along an arc: the height of a joint becomes its angle about the X axis, and its Z
// its distance inwards from the radius. It fits the length to the arc itself, so a curl overrides
// an authored length.
void CurlUp(Posture& posture, float radius, float degrees) {
    FitLength(posture, radius * degrees * Math::DegToRad, false);
    const auto turnAt = [&](Vec3 position) { return Math::AngleAxis(position.y / radius * Math::RadToDeg, Right); };
    // The head's angle must be read while its joint still lies on the straight line.
    posture.headRotation =
        turnAt(posture[HumanBone::Head].position) * Math::AngleAxis(90, Right) * posture.headRotation;
    for (Posture::Joint& joint : posture.joints)
        joint.position = turnAt(joint.position) * Vec3(joint.position.x, radius - joint.position.z, 0);
    posture.roundness = 1;
}

// Bends a limb of two bones so that its end lands on the target. It relies on Verify, which admits
// only hands and feet, for the two parents to be the limb's own joints.
void Reach(Posture& posture, HumanBone end, Vec3 target) {
    const HumanBone middle = ParentOf(end), top = ParentOf(middle);
    const Vec3 start = posture[top].position;
    const float upper = glm::distance(start, posture[middle].position);
    const float lower = glm::distance(posture[middle].position, posture[end].position);
    const float distance = glm::distance(start, target);
    const Vec3 along = Math::Normalized(target - start);

    // Knees lead; elbows trail, and stand out from the body.
    const Vec3 right =
        Math::Normalized(posture[HumanBone::RightUpperLeg].position - posture[HumanBone::LeftUpperLeg].position);
    const Vec3 outwards = end < HumanBone::RightUpperArm ? -right : right;
    const Vec3 lean = IsFoot(end) ? glm::cross(along, right) + outwards * 0.15f : glm::cross(right, along) + outwards;
    // Without its part along the limb, the bend is at right angles to it, as the distances below
    // assume.
    const Vec3 bend = Math::Normalized(lean - along * glm::dot(lean, along));

    // For a target beyond reach the limb is straight and both bones lengthen in proportion: 3 and
    // 4 over a distance of 14 put the middle at 6.
    float forward = distance * upper / (upper + lower), aside = 0;
    if (distance > 0 && distance < upper + lower) {
        // The law of cosines: bones of 3 and 4 with the target 5 away give 1.8 forward and 2.4
        // aside. The clamp serves targets that are too near, which would make the root below
        // negative.
        forward = Math::Clamp((upper * upper - lower * lower + distance * distance) / (2 * distance), -upper, upper);
        aside = std::sqrt(upper * upper - forward * forward);
    }
    posture[middle].position = start + along * forward + bend * aside;
    MoveTo(posture, end, target);
}

}  // namespace

void Pose::Describe(Fields& f) {
    f("base", _base)("stretch", _stretch)("thickness", _thickness)("turn", _turn)("length", _length)("curl", _curl);
    f("scale", _scale)("rotation", _rotation)("position", _position)("reach", _reach)("place", _place);
    f("roundness", _roundness)("mirror", _mirror);
}

void Pose::Verify() {
    // CurlUp divides by the radius.
    if (_curl && _curl->radius <= 0) throw ContentError("a curl needs a radius above 0");
    for (HumanBone bone : AllHumanBones) {
        if (_reach[bone] && !IsHand(bone) && !IsFoot(bone)) throw ContentError("only hands and feet can reach");
        if (_stretch[bone] && _stretch[bone]->value <= 0) throw ContentError("a stretch must be above 0");
    }
}

Posture Pose::Apply(const Posture& rest) const {
    Posture posture = _base ? _base->Apply(rest) : rest;
    Resize(posture);
    Turn(posture);
    if (_length) FitLength(posture, *_length, true);
    if (_curl) CurlUp(posture, _curl->radius, _curl->degrees);
    Move(posture);
    for (HumanBone bone : AllHumanBones) {
        if (_reach[bone]) Reach(posture, bone, PointOf(*_reach[bone]));
    }
    for (HumanBone bone : AllHumanBones) {
        // Parents are placed first, so a hand placed along with its arm still ends at its own
        // target.
        if (_place[bone]) MoveTo(posture, bone, PointOf(*_place[bone]));
    }
    posture.roundness = _roundness.value_or(posture.roundness);
    // Mirroring comes last and so flips the reached and placed bones too.
    return _mirror ? posture.Mirrored() : posture;
}

void Pose::Resize(Posture& posture) const {
    for (HumanBone bone : AllHumanBones) {
        const float thickness = _thickness[bone] ? _thickness[bone]->value : 1;
        posture[bone].radius *= thickness;

        // A bone's length is the way to the next joint of its own limb. The head stays on the neck whatever its size.
        const HumanBone parent = ParentOf(bone);
        if (bone == HumanBone::Head)
            ScaleDistanceToParent(posture, bone, thickness);
        else if (_stretch[parent] && IndexOf(bone) == IndexOf(parent) + 1)
            ScaleDistanceToParent(posture, bone, _stretch[parent]->value);
    }
}

// Children first, so that each angle is meant as if the bones above had not been turned.
void Pose::Turn(Posture& posture) const {
    for (auto turned = AllHumanBones.rbegin(); turned != AllHumanBones.rend(); ++turned) {
        const auto& entry = _turn[*turned];
        if (!entry) continue;
        // A mirrored turn keeps its angle about X and reverses the other two, so (10, 20, 30)
        // becomes (10, -20, -30).
        const Quat rotation = Math::Euler(entry->mirrored ? entry->value * Vec3(1, -1, -1) : entry->value);
        // The head nods on the neck, not about its own centre.
        const Vec3 pivot = posture[*turned == HumanBone::Head ? HumanBone::Neck : *turned].position;
        for (HumanBone bone : AllHumanBones) {
            if (IsBelow(bone, *turned)) posture[bone].position = pivot + rotation * (posture[bone].position - pivot);
        }
        if (IsBelow(HumanBone::Head, *turned)) posture.headRotation = rotation * posture.headRotation;
    }
}

void Pose::Move(Posture& posture) const {
    const Quat rotation = Math::Euler(_rotation);
    // Scale and rotation work about the origin, before the shift: a joint at height 1, with scale
    // 2 and a position 0.5 up, ends at 2.5 if nothing is rotated.
    for (Posture::Joint& joint : posture.joints)
        joint = {_position + rotation * joint.position * _scale, joint.radius * _scale};
    posture.headRotation = rotation * posture.headRotation;
}

}  // namespace engine
