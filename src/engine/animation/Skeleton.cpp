/*
 * Turns authored joints and radii into a rest posture, and makes motions fitted to it by name.
 * Verify must have filled _rest before FindMotion runs, since each Motion works its keys out from
 * it once and keeps the result.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>

#include "engine/assets/Content.h"
#include "engine/core/Error.h"

namespace engine {

void Skeleton::Describe(Fields& f) {
    f.required("joints", _joints).required("radii", _radii)("roundness", _rest.roundness);
    f("face", _face)("folders", _folders);
}

void Skeleton::Verify() {
    for (HumanBone bone : AllHumanBones) {
        if (!_joints[bone] || !_radii[bone]) throw ContentError(ToJson(bone).string() + " needs a joint and a radius");
        _rest[bone] = {PointOf(*_joints[bone]), _radii[bone]->value};
    }
}

const Motion* Skeleton::FindMotion(std::string_view name) const {
    if (const auto known = _motions.find(name); known != _motions.end()) return &known->second;

    for (const std::string& folder : _folders) {
        // The folders are tried in their authored order, and the first that has the file wins.
        const std::string path = folder + "/" + std::string(name);
        // Not found in one folder is no loss while another may have it.
        if (!Content::Exists(path)) continue;
        const auto* clip = dynamic_cast<const AnimationClip*>(&Content::Load<Asset>(path));
        Motion motion = clip ? Motion(*clip, _rest) : Motion(Content::Load<Pose>(path), _rest);
        // A std::map never moves its elements, so the pointers that animators keep stay valid as
        // more motions are added.
        return &_motions.emplace(name, std::move(motion)).first->second;
    }
    return nullptr;
}

bool Skeleton::HasMotion(std::string_view name) const {
    return _motions.contains(name) || std::ranges::any_of(_folders, [&](const std::string& folder) {
               return Content::Exists(folder + "/" + std::string(name));
           });
}

}  // namespace engine
