#pragma once

#include "engine/animation/internal/AnimationClip.h"

namespace engine {

// One kind of body and all that it can do. Authored: "joints" and "radii" (of every bone at rest, by the names of
// BoneTable.h), "roundness" (see Posture), "face" (convex outlines on the head, in degrees of longitude and latitude,
// running from +X to +Y), and "folders": where its clips and poses lie, each in a file of its name.
class Skeleton final : public Asset {
public:
    void Describe(Fields& f) override;
    void Verify() override;

    const Posture& rest() const { return _rest; }
    const std::vector<std::vector<Vec2>>& face() const { return _face; }
    // Loaded on first use, and kept as long as the skeleton. Null if there is no such file.
    const Motion* FindMotion(std::string_view name) const;
    // Whether one of its folders has a file of that name, without reading it.
    bool HasMotion(std::string_view name) const;
    const std::vector<std::string>& folders() const { return _folders; }

private:
    BoneTable<Vec3> _joints;
    BoneTable<float> _radii;
    std::vector<std::vector<Vec2>> _face;
    std::vector<std::string> _folders;

    Posture _rest;
    mutable std::map<std::string, Motion, std::less<>> _motions;
};

}  // namespace engine
