/*
 * Builds a limp body of ten limbs and nine joints from a rig, and reads it back as a posture.
 * FitTo moves the segments from rest towards the rig's present posture, each within its range. The
 * constructor then places joints and limbs, and notes for each bone a seat on a limb; PostureAt
 * follows the seats back into the rig's space. Parents must stand before their children in
 * Segments, because both loops use what was worked out for the parent.
 */
#include "engine/physics/internal/world/LimpBody.h"

#include "engine/animation/Rig.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

using Bone = HumanBone;

struct Segment {
    Bone from, to;
    // An index into Segments, lower than the segment's own; only the trunk names itself.
    size_t parent;
    // The ten shares add up to 1, so the limbs together weigh what the constructor is given.
    float massShare;
    Vec3 middle;  // of its range, as the body stands at rest; zero to carry straight on from its parent
    float bend;   // degrees from there about the body's X; positive takes a hanging limb backwards
    // The half-angle in degrees of the cone about the middle.
    float swing;
};

constexpr size_t Trunk = 0;
constexpr size_t Head = 1;
constexpr std::array<Segment, 10> Segments{{
    {Bone::Hips, Bone::Neck, Trunk, 0.28f, Up, 0, 0},
    {Bone::Neck, Bone::Head, Trunk, 0.12f, Up, 0, 35},
    {Bone::LeftUpperArm, Bone::LeftLowerArm, Trunk, 0.07f, {-1, -0.3f, 0.2f}, 0, 80},
    {Bone::LeftLowerArm, Bone::LeftHand, 2, 0.06f, {}, -30, 55},
    {Bone::RightUpperArm, Bone::RightLowerArm, Trunk, 0.07f, {1, -0.3f, 0.2f}, 0, 80},
    {Bone::RightLowerArm, Bone::RightHand, 4, 0.06f, {}, -30, 55},
    {Bone::LeftUpperLeg, Bone::LeftLowerLeg, Trunk, 0.09f, {-0.3f, -1, 0}, -20, 55},
    {Bone::LeftLowerLeg, Bone::LeftFoot, 6, 0.08f, {}, 40, 45},
    {Bone::RightUpperLeg, Bone::RightLowerLeg, Trunk, 0.09f, {0.3f, -1, 0}, -20, 55},
    {Bone::RightLowerLeg, Bone::RightFoot, 8, 0.08f, {}, 40, 45},
}};

// The segment that ends in the joint, or else the one that its parent rides on.
size_t SegmentOf(Bone bone) {
    const auto found = std::ranges::find(Segments, bone, &Segment::to);
    if (found != Segments.end()) return found - Segments.begin();
    // No segment ends in the hips, so the climb through the parents has to stop there.
    return bone == Bone::Hips ? Trunk : SegmentOf(ParentOf(bone));
}

Vec3 DirectionIn(const Posture& posture, const Segment& segment) {
    return Math::Normalized(posture[segment.to].position - posture[segment.from].position);
}

Vec3 WithinCone(Vec3 direction, Vec3 middle, float degrees) {
    // Without a direction there is no angle to measure, so the middle serves.
    if (direction == Vec3(0)) return middle;
    // Rounding can take the dot product of two unit vectors past 1, where acos gives NaN.
    const float off = std::acos(Math::Clamp(glm::dot(direction, middle), -1.0f, 1.0f)) * Math::RadToDeg;
    // Outside the cone, the direction is brought back to its rim: 80 degrees off with 40 allowed
    // turns the middle halfway towards it.
    return off <= degrees ? direction
                          : Math::Slerp({}, Math::FromToRotation(middle, direction), degrees / off) * middle;
}

// Builds a frame from the spine and the line between the hip joints, once as posed and once at
// rest, and takes the turn from one to the other. The spine alone would not show a twist about
// itself.
Quat TrunkTurn(const Posture& posture, const Posture& rest) {
    const auto frame = [](const Posture& of) {
        const Vec3 up = DirectionIn(of, Segments[Trunk]);
        const Vec3 right = of[Bone::RightUpperLeg].position - of[Bone::LeftUpperLeg].position;
        return Math::LookRotation(glm::cross(right, up), up);
    };
    return frame(posture) * glm::conjugate(frame(rest));
}

// How each segment has to be moved from rest, and the middle of its range then; in the rig's own space.
struct Fit {
    std::array<Placement, Segments.size()> moves;
    std::array<Vec3, Segments.size()> middles;
};

Fit FitTo(const Posture& posture, const Posture& rest) {
    constexpr float Slack = 0.85f;  // starting on a limit would start with a kick
    Fit fit;
    for (size_t i = 0; i < Segments.size(); ++i) {
        const Segment& segment = Segments[i];
        const Vec3 start = rest[segment.from].position;
        if (i == Trunk) {
            const Quat turn = TrunkTurn(posture, rest);
            // Places the move so that the hips at rest land exactly on the posed hips.
            fit.moves[i] = {posture[Bone::Hips].position - turn * start, turn};
            continue;
        }
        const Placement& parent = fit.moves[segment.parent];
        // A lower leg has no middle of its own: it takes the upper leg's direction at rest, is
        // bent by 40 degrees and then turned along with its parent.
        const Vec3 straight = segment.middle == Vec3(0) ? DirectionIn(rest, Segments[segment.parent]) : segment.middle;
        fit.middles[i] = parent.rotation * Math::AngleAxis(segment.bend, Right) * Math::Normalized(straight);
        // With the slack, a swing of 55 degrees lets the limb start at most 46.75 off the middle.
        const Vec3 direction = WithinCone(DirectionIn(posture, segment), fit.middles[i], segment.swing * Slack);
        // Takes the parent's turn first and adds the shortest rotation to the wanted direction, so
        // the limb gets no needless twist.
        const Quat turn =
            Math::FromToRotation(parent.rotation * DirectionIn(rest, segment), direction) * parent.rotation;
        // Keeps the near joint where the parent's move puts it, so the limbs stay connected and as
        // long as at rest.
        fit.moves[i] = {parent * start - turn * start, turn};
    }
    return fit;
}

}  // namespace

// _size is half the limb's length from tip to tip, its radius included: extents.y of 0.2 and a
// radius of 0.05 give 0.25. It serves as the gyration radius.
LimpBody::Limb::Limb(Solver& solver, const Volume& volume, float mass)
    : _mass(mass),
      _size(volume.extents.y + volume.radius),
      _solid(solver, {.parts = std::array{SolverBody::Part{volume}},
                      .body = this,
                      .layer = Layers::FromName("Ragdoll"),
                      .touching = Layers::Touching(Layers::FromName("Ragdoll")),
                      .friction = 1,
                      .isLimb = true}) {}

LimpBody::LimpBody(Solver& solver, const Rig& rig, float mass, Vec3 velocity) : _rig(rig) {
    const Transform& place = rig.transform();
    const Posture& rest = rig.restPosture();
    const Fit fit = FitTo(rig.posture(), rest);
    const float scale = std::abs(place.worldScale().y);

    // Straightened out, it must not reach into the ground that it was just clear of.
    std::array<Vec3, HumanBoneCount> joints;
    float lowest = rig.BonePosition(Bone::Hips).y, lowestBefore = lowest;
    for (const Bone bone : AllHumanBones) {
        const Vec3 joint = joints[IndexOf(bone)] =
            place.TransformPoint(fit.moves[SegmentOf(bone)] * rest[bone].position);
        lowest = std::min(lowest, joint.y - rest[bone].radius * scale);
        lowestBefore = std::min(lowestBefore, rig.BonePosition(bone).y - rig.BoneRadius(bone));
    }
    // Lifts but never lowers: if the fitted body reaches 0.1 below the lowest point of the posed
    // one, all joints rise by 0.1.
    for (Vec3& joint : joints) joint.y += std::max(lowestBefore - lowest, 0.0f);

    for (size_t i = 0; i < Segments.size(); ++i) {
        const Segment& segment = Segments[i];
        const Vec3 from = joints[IndexOf(segment.from)], to = joints[IndexOf(segment.to)];
        const Quat rotation =
            place.rotation() * fit.moves[i].rotation * Math::FromToRotation(Up, DirectionIn(rest, segment));
        const float radius = std::max(rest[segment.from].radius, rest[segment.to].radius) * scale;
        // The head is a ball around its far joint; the others run between both joints, with half
        // the distance as their extent along Y.
        const Volume volume = i == Head
                                  ? Volume{to, rotation, {}, radius}
                                  : Volume{(from + to) / 2.0f, rotation, Up * glm::distance(from, to) / 2.0f, radius};
        // _bodies points at the limbs, and a deque leaves its elements in place as it grows at the
        // end.
        Limb& limb = _limbs.emplace_back(solver, volume, mass * segment.massShare);
        limb.setVelocity(velocity);
        _bodies.push_back(&limb);
        if (i == Trunk) continue;
        _joints.emplace_back(_limbs[segment.parent].solid(), limb.solid(), from, place.rotation() * fit.middles[i],
                             segment.swing);
    }

    for (const Bone bone : AllHumanBones) {
        const size_t limb = SegmentOf(bone);
        // The joint as seen from its limb, so that the limb's pose times this gives the joint
        // back.
        _seats[IndexOf(bone)] = {limb, _limbs[limb].solid().pose().Inverse() * joints[IndexOf(bone)]};
    }
    // Cancels the turn that laid the limb's Y along the neck, which would otherwise show up in the
    // head's rotation.
    _headOffset = glm::conjugate(Math::FromToRotation(Up, DirectionIn(rest, Segments[Head]))) * rest.headRotation;
}

bool LimpBody::movedInLastStep() const {
    return std::ranges::any_of(_limbs, [](const Limb& limb) { return limb.solid().movedInLastStep(); });
}

Posture LimpBody::PostureAt(float stepFraction) const {
    std::array<Placement, Segments.size()> poses;
    for (size_t i = 0; i < poses.size(); ++i) {
        poses[i] = Blend(_limbs[i].solid().previousPose(), _limbs[i].solid().pose(), stepFraction);
    }

    const Transform& place = _rig.transform();
    // The copy supplies what is not set below, such as the radii.
    Posture posture = _rig.restPosture();
    for (const Bone bone : AllHumanBones) {
        const Seat& seat = _seats[IndexOf(bone)];
        posture[bone].position = place.InverseTransformPoint(poses[seat.limb] * seat.offset);
    }
    posture.headRotation = glm::conjugate(place.rotation()) * poses[Head].rotation * _headOffset;
    return posture;
}

}  // namespace engine
