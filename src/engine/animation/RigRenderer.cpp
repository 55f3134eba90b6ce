#include "engine/animation/RigRenderer.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/internal/Sculptor.h"
#include "engine/core/Error.h"
#include "engine/render/internal/DrawList.h"
#include "engine/render/internal/mesh/MeshShapes.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Below this radius of the head, in pixels, a face would only flicker.
constexpr float SmallestFace = 3.5f;
constexpr float SmallestScale = 1e-3f;
// How far, in pixels, the outline of the flat faces reaches beyond the line where the smooth surface turns away, about:
// half as far as their corners may fall short of the curve.
constexpr float OutlineOutward = 0.4f;
// How far, in pixels, a line of the outline may cut a corner of it.
constexpr float OutlineTolerance = 0.6f;

void MoveVertices(std::span<Vertex> vertices, const Mat4& matrix) {
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex& vertex : vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Math::Normalized(forNormals * vertex.normal);
    }
}

void AddChain(Sculptor& sculptor, const Posture& posture, HumanBone first, HumanBone last) {
    sculptor.AddTube(std::span(&posture[first], &posture[last] + 1), posture.roundness);
}

// A limb or head normally starts inside the torso. One that has been pulled out of it gets a link.
void KeepAttached(Sculptor& sculptor, const Posture& posture, HumanBone bone) {
    const Posture::Joint &joint = posture[bone], &parent = posture[ParentOf(bone)];
    const float thinner = std::min(joint.radius, parent.radius);
    if (glm::distance(joint.position, parent.position) < joint.radius + parent.radius - thinner / 2) return;
    sculptor.AddTube(std::array<Posture::Joint, 2>{{{parent.position, thinner}, {joint.position, thinner}}}, 0);
}

}  // namespace

void RigRenderer::Describe(Fields& f) {
    Renderer::Describe(f);
    f("faceColor", _faceColor)("shadow", _shadow);
}

void RigRenderer::Verify() {
    if (!GetComponent<Rig>()) throw ContentError("a RigRenderer needs a Rig on its object");
}

Rig& RigRenderer::rig() const {
    if (!_rig) _rig = GetComponent<Rig>();
    return *_rig;
}

Bounds RigRenderer::bounds() const {
    return rig().localBounds().Transformed(transform().localToWorld());
}

void RigRenderer::Submit(DrawList& list) const {
    const Vec3 hips = rig().BonePosition(HumanBone::Hips);
    Sculpt(list.Triangles(material()), list.view().position(), list.view().PixelsPerUnit(hips), &list.Outlines());
    const Vec3 scale = glm::abs(transform().worldScale());
    list.AddShadow(hips, _shadow * std::max({scale.x, scale.y, scale.z}));
}

void RigRenderer::Sculpt(MeshData& mesh, Vec3 viewer, float pixelsPerUnit, MeshData* outlines) const {
    using enum HumanBone;
    const Posture& posture = rig().posture();
    const Mat4& toWorld = transform().localToWorld();
    const float scale = std::cbrt(std::abs(glm::determinant(glm::mat3(toWorld))));
    if (scale < SmallestScale) return;

    // Limbs are made in the body's own space, so that an uneven scale flattens them. The head stays a ball.
    const size_t firstVertex = mesh.vertices.size(), firstIndex = mesh.indices.size();
    Sculptor limbs(mesh, pixelsPerUnit * scale);
    limbs.setColor(color());
    AddChain(limbs, posture, Hips, Neck);
    for (const auto& [first, last] :
         {std::pair{LeftUpperArm, LeftHand}, {LeftUpperLeg, LeftFoot}, {LeftFoot, LeftToes}}) {
        AddChain(limbs, posture, first, last);
        AddChain(limbs, posture, MirrorOf(first), MirrorOf(last));
    }
    for (HumanBone bone : {Head, LeftUpperArm, RightUpperArm, LeftUpperLeg, RightUpperLeg})
        KeepAttached(limbs, posture, bone);
    MoveVertices(std::span(mesh.vertices).subspan(firstVertex), toWorld);

    const Posture::Joint head{toWorld * Vec4(posture[Head].position, 1), posture[Head].radius * scale};
    const Quat headRotation = rig().headRotation();
    Sculptor sculptor(mesh, pixelsPerUnit);
    sculptor.setColor(color());
    sculptor.AddBall(head, headRotation);
    if (outlines && pixelsPerUnit > 0)
        MeshShapes::AddOutline(mesh, firstIndex, viewer, OutlineOutward / pixelsPerUnit,
                               OutlineTolerance / pixelsPerUnit, *outlines);
    const bool turnedAway = glm::dot(headRotation * Forward, Math::Normalized(viewer - head.position)) < -0.6f;
    if (turnedAway || head.radius * pixelsPerUnit < SmallestFace) return;
    sculptor.setColor(_faceColor);
    for (const std::vector<Vec2>& outline : rig().skeleton().face()) {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        sculptor.AddPatch(head, headRotation, outline);
        if (!outlines) continue;
        // A patch ends all round.
        const auto count = static_cast<std::uint32_t>(mesh.vertices.size()) - first;
        const auto start = static_cast<std::uint32_t>(outlines->vertices.size());
        for (std::uint32_t i = 0; i < count; ++i) {
            outlines->vertices.push_back(mesh.vertices[first + i]);
            outlines->indices.insert(outlines->indices.end(), {start + i, start + (i + 1) % count});
        }
    }
}

}  // namespace engine
