#pragma once

#include <span>

#include "engine/render/Mesh.h"

// The builders behind MeshRecipe.
namespace engine::MeshShapes {

// A point of an outline and the way it faces, both as (distance from the axis, height).
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

// Angles count anticlockwise from straight outwards.
Profile Arc(Vec2 center, Vec2 radii, float fromDegrees, float toDegrees, int steps);
// Gentle corners are smoothed and sharp ones kept.
Profile Outline(std::span<const Vec2> points);

MeshData Lathe(const Profile& profile, int segments);
MeshData Box(float bevel);
// Throws a ContentError if the outline crosses itself.
MeshData Prism(std::vector<Vec2> outline, float depth);
MeshData Faceted(const MeshData& smooth);

// The edges that can show as a line: where the surface folds, ends or can turn away from the viewer. An edge between
// two faces that lie in one plane never shows, nor does a seam where the vertices are split but the shape goes on.
// Each is a pair of vertex indices, once per place.
std::vector<std::pair<std::uint32_t, std::uint32_t>> VisibleEdges(const MeshData& mesh);

// Appends to `lines`, two indices a line, the outline that the triangles from `firstIndex` on show to a viewer at
// that place, taking them for a smooth surface: the line across each triangle where its vertices' normals turn from
// facing the viewer to facing away. Each point is moved by `outward` along the normal there, so that the line falls
// on the outline of the flat faces rather than just inside it. Where the outline runs on nearly straight, its pieces
// are one line, so long as no corner they leave out lies farther than `tolerance` from it.
void AddOutline(const MeshData& mesh, size_t firstIndex, Vec3 viewer, float outward, float tolerance, MeshData& lines);

}  // namespace engine::MeshShapes
