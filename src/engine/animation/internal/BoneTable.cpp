/*
 * Resolves an authored name to bones by testing every bone against it. Pairs are recognised by
 * their right bone, which then brings in its mirrored left one: "Hand" gives RightHand, then
 * LeftHand marked as mirrored. "Torso" covers Hips to Neck, without the Head.
 */
#include "engine/animation/internal/BoneTable.h"

namespace engine {
namespace {

bool IsNamed(HumanBone bone, std::string_view name) {
    return ToJson(bone).string() == name;
}

bool IsPairNamed(HumanBone right, std::string_view name) {
    if (name == "Arms") return IsBelow(right, HumanBone::RightUpperArm);
    if (name == "Legs") return IsBelow(right, HumanBone::RightUpperLeg);
    return IsNamed(right, "Right" + std::string(name));
}

}  // namespace

std::vector<NamedBone> BonesNamed(std::string_view name) {
    std::vector<NamedBone> found;
    for (HumanBone bone : AllHumanBones) {
        if (IsNamed(bone, name) || (name == "Torso" && bone < HumanBone::Head)) {
            found.push_back({bone});
        } else if (IsPairNamed(bone, name)) {
            found.push_back({bone});
            found.push_back({MirrorOf(bone), true});
        }
    }
    return found;
}

}  // namespace engine
