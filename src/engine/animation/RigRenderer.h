#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Rig;
struct MeshData;

// Draws the Rig of its object as smooth tubes and a head, with fewer triangles the smaller it is on screen. All bodies
// of one material are one draw call. Authored, beside a Renderer's fields: "faceColor", "shadow" (its radius).
class RigRenderer final : public Renderer {
public:
    void Describe(Fields& f) override;
    void Verify() override;

    Bounds bounds() const override;
    void Submit(DrawList& list) const override;

    // The triangles that Submit adds, in world space, for a viewer at that place, and the lines of their outline and
    // of the face's patches, where the edge smoothing is to look.
    void Sculpt(MeshData& mesh, Vec3 viewer, float pixelsPerUnit, MeshData* outlines = nullptr) const;

    Rig& rig() const;

private:
    Color _faceColor = Color::Black();
    float _shadow = 0;
    mutable Rig* _rig = nullptr;
};

}  // namespace engine
