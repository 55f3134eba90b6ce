#pragma once

#include <span>

#include "engine/animation/internal/Posture.h"
#include "engine/render/Mesh.h"

namespace engine {

// Appends round shapes to a mesh, each with as few triangles as its size on screen allows.
class Sculptor {
public:
    Sculptor(MeshData& mesh, float pixelsPerUnit) : _mesh(&mesh), _pixelsPerUnit(pixelsPerUnit) {}

    void setColor(Color color) { _color = Color32::From(color); }

    // A tube with round ends through two or more joints. See Posture for the roundness.
    void AddTube(std::span<const Posture::Joint> joints, float roundness);
    void AddBall(const Posture::Joint& ball, Quat rotation);
    // Paints a convex outline, given in degrees of longitude and latitude from +Z, onto a ball.
    void AddPatch(const Posture::Joint& ball, Quat rotation, std::span<const Vec2> outline);

private:
    static constexpr int MaxSides = 16;

    void BeginShape(float radius, Vec3 axis);
    void AddSegment(const Posture::Joint& from, const Posture::Joint& to, Vec3 leaving, Vec3 arriving, float roundness);
    // A ring of the ball around the joint, at a latitude in radians; it is joined to the ring or pole before it.
    void AddRing(const Posture::Joint& joint, Vec3 axis, float latitude = 0);
    // From the pole behind the joint up to its widest ring, and from after that ring to the pole ahead.
    void OpenEnd(const Posture::Joint& joint, Vec3 axis, int steps);
    void CloseEnd(const Posture::Joint& joint, Vec3 axis, int steps);
    std::uint32_t AddVertex(Vec3 position, Vec3 normal);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    MeshData* _mesh;
    float _pixelsPerUnit;
    Color32 _color;

    std::uint32_t _sides = 0;
    std::array<Vec2, MaxSides> _circle;
    Vec3 _side;  // where each ring starts; it is carried along so that a tube does not twist
    std::uint32_t _previous = 0;
    bool _previousIsPole = false;
};

}  // namespace engine
