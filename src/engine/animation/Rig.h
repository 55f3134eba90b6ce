#pragma once

#include <bitset>
#include <optional>

#include "engine/animation/internal/Posture.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator;
class Skeleton;

// The bones of one humanoid. They are plain numbers, not scene objects, which keeps a crowd cheap to make and move.
// Authored: "skeleton".
class Rig final : public Component {
public:
    void Describe(Fields& f) override;

    const Skeleton& skeleton() const { return *_skeleton; }
    // In the object's own space. It is worked out when asked for, so a body that nobody looks at costs nothing.
    const Posture& posture() const;
    const Posture& restPosture() const;
    // Contains the posture, without working it out.
    Bounds localBounds() const;

    // In world space.
    Vec3 BonePosition(HumanBone bone) const;
    float BoneRadius(HumanBone bone) const;
    Quat headRotation() const;
    // Where the bone sits on its parent when the body is at rest.
    Vec3 BoneLocalPosition(HumanBone bone) const;

    // These last until the animator's next step, so call them from a late tick or disable it. The bones below go
    // along, except those that have been placed themselves: the order of the calls does not matter.
    void SetBonePosition(HumanBone bone, Vec3 position);
    void setPosture(const Posture& posture) { Edit() = posture; }

private:
    friend class Animator;

    void Follow(const Animator& animator);
    Posture& Edit();

    const Skeleton* _skeleton = nullptr;
    mutable const Animator* _pending = nullptr;
    mutable std::optional<Posture> _posture;
    std::bitset<HumanBoneCount> _placed;
    bool _edited = false;
};

}  // namespace engine
