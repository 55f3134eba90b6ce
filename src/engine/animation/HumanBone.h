#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace engine {

// A bone stands for the joint it starts at: LeftLowerArm is the left elbow, LeftFoot the ankle. Head is the head's
// centre. Parents come before their children, and the right limbs follow the left ones in the same order.
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    LeftToes,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    RightToes,
};

constexpr std::string_view EnumNames(HumanBone) {
    return "Hips Spine Chest Neck Head "
           "LeftUpperArm LeftLowerArm LeftHand LeftUpperLeg LeftLowerLeg LeftFoot LeftToes "
           "RightUpperArm RightLowerArm RightHand RightUpperLeg RightLowerLeg RightFoot RightToes";
}

constexpr size_t IndexOf(HumanBone bone) {
    return static_cast<size_t>(bone);
}

inline constexpr size_t HumanBoneCount = IndexOf(HumanBone::RightToes) + 1;

inline constexpr auto AllHumanBones = [] {
    std::array<HumanBone, HumanBoneCount> bones{};
    for (size_t i = 0; i < bones.size(); ++i) bones[i] = static_cast<HumanBone>(i);
    return bones;
}();

// The hips are their own parent.
constexpr HumanBone ParentOf(HumanBone bone) {
    switch (bone) {
        case HumanBone::Hips:
        case HumanBone::LeftUpperLeg:
        case HumanBone::RightUpperLeg: return HumanBone::Hips;
        case HumanBone::LeftUpperArm:
        case HumanBone::RightUpperArm: return HumanBone::Neck;
        default: return AllHumanBones[IndexOf(bone) - 1];
    }
}

// True for the bone itself too.
constexpr bool IsBelow(HumanBone bone, HumanBone ancestor) {
    while (bone > ancestor) bone = ParentOf(bone);
    return bone == ancestor;
}

// The same bone on the other side; one in the middle is its own.
constexpr HumanBone MirrorOf(HumanBone bone) {
    constexpr size_t perSide = IndexOf(HumanBone::RightUpperArm) - IndexOf(HumanBone::LeftUpperArm);
    if (bone < HumanBone::LeftUpperArm) return bone;
    return AllHumanBones[bone < HumanBone::RightUpperArm ? IndexOf(bone) + perSide : IndexOf(bone) - perSide];
}

}  // namespace engine
