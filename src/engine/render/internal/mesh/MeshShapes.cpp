/*
 * Builds triangle meshes from profiles, outlines and bevels, and draws lines out of finished
 * meshes. The builders pass their triangles through `AddTriangle`, which takes the winding from
 * the vertex normals, so vertices must be in the mesh with their normals set before they are
 * joined. `VisibleEdges` and `AddOutline` leave the mesh they read as it is: one returns pairs of
 * its indices, the other appends new points to a separate mesh.
 */
#include "engine/render/internal/mesh/MeshShapes.h"

#include <numeric>

#include "engine/core/Error.h"

namespace engine::MeshShapes {
namespace {

using Index = std::uint32_t;

// The length of the result is twice the triangle's area, and its direction follows from the order
// of the corners.
Vec3 AreaNormal(const MeshData& mesh, Index a, Index b, Index c) {
    const Vec3 origin = mesh.vertices[a].position;
    return glm::cross(mesh.vertices[b].position - origin, mesh.vertices[c].position - origin);
}

// Winds the triangle the way its vertices face, and leaves it out if it has no area.
void AddTriangle(MeshData& mesh, Index a, Index b, Index c) {
    // The cosine of 90 degrees is not quite zero in floats, so a pole of a sphere is a tiny ring
    // rather than a point. An exact test for zero would let its slivers through.
    constexpr float NoArea = 1e-7f;
    const Vec3 normal = AreaNormal(mesh, a, b, c);
    if (glm::length(normal) < NoArea) return;
    // Summing the three normals gives the side the triangle should face, even where they differ,
    // as on a curve or a bevel.
    if (glm::dot(normal, mesh.vertices[a].normal + mesh.vertices[b].normal + mesh.vertices[c].normal) < 0)
        std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void AddQuad(MeshData& mesh, Index a, Index b, Index c, Index d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

// Positive when `b` points anticlockwise from `a`, and zero when they are parallel.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The direction turned a quarter clockwise: going up, (0, 1), gives (1, 0). That is outwards for a
// profile that climbs its outer side and for an anticlockwise outline.
Vec2 Outward(Vec2 from, Vec2 to) {
    return Math::Normalized(Vec2(to.y - from.y, from.x - to.x));
}

// Cuts ears off an anticlockwise outline.
std::vector<std::array<Index, 3>> Triangulate(const std::vector<Vec2>& points) {
    // The corners not yet cut off, in outline order. Fewer than three points yield no triangles.
    std::vector<Index> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    const auto isEar = [&](Index a, Index b, Index c) {
        const auto side = [&](Index from, Index to, Index p) {
            return Cross(points[to] - points[from], points[p] - points[from]);
        };
        // An ear turns left or runs straight, and no other remaining point lies in it or on its
        // border. The flat triangle of a straight corner is dropped later by `AddTriangle`.
        return side(a, b, c) >= 0 && std::ranges::none_of(left, [&](Index p) {
                   return p != a && p != b && p != c && side(a, b, p) >= 0 && side(b, c, p) >= 0 && side(c, a, p) >= 0;
               });
    };

    std::vector<std::array<Index, 3>> triangles;
    for (size_t misses = 0; left.size() >= 3;) {
        if (isEar(left[0], left[1], left[2])) {
            triangles.push_back({left[0], left[1], left[2]});
            // Only the middle corner goes, as its neighbours still border the rest. A square 0 1 2
            // 3 gives (0, 1, 2), leaves 0 2 3, gives that too and stops at two corners.
            left.erase(left.begin() + 1);
            misses = 0;
        } else {
            // A full round without an ear means that none will come, and the loop would otherwise
            // never end. With 5 corners left, the sixth miss in a row throws.
            if (++misses > left.size()) throw ContentError("the outline crosses itself");
            std::rotate(left.begin(), left.begin() + 1, left.end());
        }
    }
    return triangles;
}

}  // namespace

// Returns `steps` + 1 points, both ends included. Neither radius may be 0, since the normals
// divide by them.
Profile Arc(Vec2 center, Vec2 radii, float fromDegrees, float toDegrees, int steps) {
    Profile profile;
    for (int i = 0; i <= steps; ++i) {
        const float angle = Math::Lerp(fromDegrees, toDegrees, static_cast<float>(i) / static_cast<float>(steps));
        const Vec2 direction(std::cos(angle * Math::DegToRad), std::sin(angle * Math::DegToRad));
        // Dividing by the radii gives the true normal of an ellipse. With radii (0.5, 1) at 45
        // degrees it is about (0.89, 0.45), leaning towards the flatter side, where the plain
        // direction would light it as a circle.
        profile.push_back({center + direction * radii, glm::normalize(direction / radii)});
    }
    return profile;
}

// Each stretch between two points adds its start and its end. At a gentle corner the start is
// merged into the previous end, with the two normals averaged; at a sharp one both stay, each with
// its own normal. So (0, 0), (0.5, 0), (0.5, 1) turns by 90 degrees and makes four profile points.
// Fewer than two points make an empty profile.
Profile Outline(std::span<const Vec2> points) {
    const float gentle = std::cos(40 * Math::DegToRad);
    Profile profile;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 normal = Outward(points[i - 1], points[i]);
        if (!profile.empty() && glm::dot(profile.back().normal, normal) > gentle)
            profile.back().normal = glm::normalize(profile.back().normal + normal);
        else
            profile.push_back({points[i - 1], normal});
        profile.push_back({points[i], normal});
    }
    return profile;
}

MeshData Lathe(const Profile& profile, int segments) {
    MeshData mesh;
    // The last vertex of a ring lies where the first does but has a `u` of 1 instead of 0; sharing
    // one would run the whole texture backwards across the last step.
    const Index perRing = segments + 1;
    for (Index ring = 0; ring < profile.size(); ++ring) {
        const auto& [position, normal] = profile[ring];
        for (Index step = 0; step < perRing; ++step) {
            const float around = static_cast<float>(step) / static_cast<float>(segments);
            const Vec3 out(std::cos(around * 2 * Math::Pi), 0, std::sin(around * 2 * Math::Pi));
            mesh.vertices.push_back(
                {out * position.x + Up * position.y, out * normal.x + Up * normal.y, {around, position.y + 0.5f}});
            const Index at = ring * perRing + step;
            // Joins back to the previous step and ring, whose vertices already exist. With 24
            // segments a ring has 25 vertices, so the first quad is 26, 25, 0, 1. Where a profile
            // repeats a point for a sharp corner, the quads have no area and vanish.
            if (ring > 0 && step > 0) AddQuad(mesh, at, at - 1, at - 1 - perRing, at - perRing);
        }
    }
    return mesh;
}

MeshData Box(float bevel) {
    // Each corner, numbered by one bit per axis, has a vertex on each of its three faces.
    MeshData mesh;
    const auto at = [](int corner, int face) { return static_cast<Index>(corner * 3 + face); };
    for (int corner = 0; corner < 8; ++corner) {
        // Bit 0 is x, bit 1 is y and bit 2 is z: corner 5 is (1, -1, 1).
        const Vec3 sign = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.0f - 1.0f;
        for (int face = 0; face < 3; ++face) {
            Vec3 normal;
            normal[face] = sign[face];
            // Only the axis of the face reaches 0.5. A bevel of 0.1 puts the x vertex of corner 7
            // at (0.5, 0.4, 0.4). A bevel of 0 brings a corner's three vertices together, so that
            // the corner triangles and edge strips lose their area and just the six faces remain.
            const Vec3 position = sign * (0.5f - bevel) + normal * bevel;
            const Vec2 uv(face == 0 ? position.z : position.x, face == 1 ? position.z : position.y);
            mesh.vertices.push_back({position, normal, uv + 0.5f});
        }
        AddTriangle(mesh, at(corner, 0), at(corner, 1), at(corner, 2));
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        // The two faces across this axis, each going round its corners by setting the `u` and `v`
        // bits in turn.
        for (const int c : {0, 1 << axis})
            AddQuad(mesh, at(c, axis), at(c | 1 << u, axis), at(c | 1 << u | 1 << v, axis), at(c | 1 << v, axis));
        // The four edges that run along this axis, each a strip between the vertices of its two
        // adjoining faces.
        for (const int c : {0, 1 << u, 1 << v, 1 << u | 1 << v})
            AddQuad(mesh, at(c, u), at(c, v), at(c | 1 << axis, v), at(c | 1 << axis, u));
    }
    return mesh;
}

MeshData Prism(std::vector<Vec2> outline, float depth) {
    const auto next = [&](size_t i) { return outline[(i + 1) % outline.size()]; };
    float area = 0;
    // The sum is twice the signed area, negative for a clockwise outline. Both `Triangulate` and
    // `Outward` count on an anticlockwise one, so the outline is turned round before anything else
    // uses it.
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], next(i));
    if (area < 0) std::ranges::reverse(outline);

    MeshData mesh;
    const auto addVertex = [&](Vec2 point, float side, Vec3 normal) {
        mesh.vertices.push_back({Vec3(point, side * depth / 2), normal, point + 0.5f});
        return static_cast<Index>(mesh.vertices.size() - 1);
    };
    const auto addCap = [&](float side) {
        const auto first = static_cast<Index>(mesh.vertices.size());
        for (const Vec2& point : outline) addVertex(point, side, Forward * side);
        // `Triangulate` counts from the start of the outline, hence the offset. Both caps get the
        // same triangles, and the normals set above make `AddTriangle` wind them opposite ways.
        for (const auto& [a, b, c] : Triangulate(outline)) AddTriangle(mesh, first + a, first + b, first + c);
    };
    addCap(-1);
    if (depth == 0) return mesh;

    addCap(1);
    for (size_t i = 0; i < outline.size(); ++i) {
        // The sides have vertices of their own, apart from the caps and from each other, so every
        // edge of the prism stays sharp.
        const Vec3 normal(Outward(outline[i], next(i)), 0);
        const Index first = addVertex(outline[i], -1, normal);
        addVertex(outline[i], 1, normal);
        addVertex(next(i), 1, normal);
        addVertex(next(i), -1, normal);
        AddQuad(mesh, first, first + 1, first + 2, first + 3);
    }
    return mesh;
}

// Gives every triangle three vertices of its own, so the 12 triangles of a plain box take 36. The
// normal comes from the winding, and a triangle without area would have none, which is why the
// builders must have dropped those.
MeshData Faceted(const MeshData& smooth) {
    MeshData mesh;
    for (size_t i = 0; i < smooth.indices.size(); i += 3) {
        const std::span triangle = std::span(smooth.indices).subspan(i, 3);
        const Vec3 normal = glm::normalize(AreaNormal(smooth, triangle[0], triangle[1], triangle[2]));
        for (const Index corner : triangle) {
            mesh.indices.push_back(static_cast<Index>(mesh.vertices.size()));
            mesh.vertices.emplace_back(smooth.vertices[corner]).normal = normal;
        }
    }
    return mesh;
}

// Lists each triangle's three sides under a key made from the places of their ends, sorts them so
// that equal keys lie together, and keeps one edge per group unless it is flat. A plain box has 36
// sides in 18 groups; the six face diagonals are flat, which leaves 12 edges.
std::vector<std::pair<Index, Index>> VisibleEdges(const MeshData& mesh) {
    // Faces that meet at less than this angle are as good as one plane.
    constexpr float FlatFold = 2 * Math::DegToRad;
    static const float flatCosine = std::cos(FlatFold);
    constexpr float Grid = 1e-4f;

    // One side of an edge, seen from one of its triangles; split vertices meet by place.
    struct Side {
        std::array<std::int64_t, 6> place;
        Index a, b;
        Vec3 facing;
    };
    const auto placeOf = [&](Index index) {
        // Places are compared in whole grid steps, 0.5 being 5000, so that rounding errors, as at
        // the seam of a lathe, do not part vertices that belong together.
        const Vec3 at = glm::round(mesh.vertices[index].position / Grid);
        return std::array<std::int64_t, 3>{static_cast<std::int64_t>(at.x), static_cast<std::int64_t>(at.y),
                                           static_cast<std::int64_t>(at.z)};
    };
    std::vector<Side> sides;
    sides.reserve(mesh.indices.size());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 facing = AreaNormal(mesh, mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]);
        const float area = glm::length(facing);
        for (size_t corner = 0; corner < 3; ++corner) {
            const Index a = mesh.indices[i + corner], b = mesh.indices[i + (corner + 1) % 3];
            const auto one = placeOf(a), other = placeOf(b);
            // Neighbouring triangles may run along their common side in opposite directions;
            // ordering the ends gives both the same key.
            const auto& [from, to] = std::minmax(one, other);
            sides.push_back(
                {{from[0], from[1], from[2], to[0], to[1], to[2]}, a, b, area > 0 ? facing / area : Vec3()});
        }
    }
    std::ranges::sort(sides, {}, &Side::place);

    // Edges that meet at a place share one vertex there, so that the driver places it once rather than once for each
    // split vertex.
    std::vector<Index> byPlace(mesh.vertices.size());
    std::iota(byPlace.begin(), byPlace.end(), Index{0});
    // Being stable, the sort leaves vertices of one place in index order, so the lowest index
    // becomes the shared one.
    std::ranges::stable_sort(byPlace, {}, placeOf);
    std::vector<Index> shared(mesh.vertices.size());
    for (size_t i = 0; i < byPlace.size(); ++i) {
        const bool sameAsLast = i > 0 && placeOf(byPlace[i]) == placeOf(byPlace[i - 1]);
        shared[byPlace[i]] = sameAsLast ? shared[byPlace[i - 1]] : byPlace[i];
    }

    std::vector<std::pair<Index, Index>> edges;
    for (auto first = sides.begin(); first != sides.end();) {
        const auto end = std::find_if(first, sides.end(), [&](const Side& side) { return side.place != first->place; });
        // Just two nearly parallel faces make an edge flat. A side with one triangle is a border
        // and stays, as does one where three or more meet. A triangle without area has a zero
        // `facing`, so its product of 0 keeps the edge as well.
        const bool flat = end - first == 2 && glm::dot(first->facing, (first + 1)->facing) > flatCosine;
        if (!flat) edges.emplace_back(shared[first->a], shared[first->b]);
        first = end;
    }
    return edges;
}

void AddOutline(const MeshData& mesh, size_t firstIndex, Vec3 viewer, float outward, float tolerance, MeshData& lines) {
    // A point of the outline lies on a side of a triangle, which its neighbour shares: the side names it.
    struct Point {
        std::uint64_t side;
        Vec3 position;
    };
    const auto facing = [&](Index index) {
        const Vertex& vertex = mesh.vertices[index];
        return glm::dot(vertex.normal, viewer - vertex.position);
    };
    const auto pointOn = [&](Index from, Index to, float fromFacing, float toFacing) {
        // One value is above 0 and the other is not, so the divisor cannot be 0. Values of 0.3 and
        // -0.1 put the crossing at 0.3 / 0.4 = 0.75 of the way.
        const float t = fromFacing / (fromFacing - toFacing);
        const Vertex &a = mesh.vertices[from], &b = mesh.vertices[to];
        const Vec3 normal = Math::Normalized(glm::mix(a.normal, b.normal, t));
        // The lower index goes first, so both triangles on a side name it alike, whichever way
        // they run along it.
        const auto [low, high] = std::minmax(from, to);
        return Point{std::uint64_t{low} << 32 | high, glm::mix(a.position, b.position, t) + normal * outward};
    };

    // A line that goes on from where one of the last few ended is lengthened rather than joined by another, while
    // the point they share stays within the tolerance of it: a tube's side is one line, a round end a few.
    struct Open {
        size_t first;  // of its two vertices in `lines`
        std::uint64_t ends[2];
    };
    constexpr size_t Watched = 4;
    std::array<Open, Watched> open{};
    size_t opened = 0;
    const auto straight = [&](Vec3 from, Vec3 via, Vec3 to) {
        const Vec3 along = to - from;
        const float length = glm::length(along);
        // When the ends meet there is no direction to measure from, so the distance to the point
        // itself decides.
        if (length < 1e-6f) return glm::distance(via, from) <= tolerance;
        return glm::length(glm::cross(via - from, along)) / length <= tolerance;
    };
    const auto lengthen = [&](const Point& a, const Point& b) {
        // Slots not filled yet hold zeros, which could pass for a side, so only the opened ones
        // are searched.
        for (size_t i = 0; i < std::min(opened, Watched); ++i) {
            Open& line = open[i];
            for (int end = 0; end < 2; ++end) {
                const Point* shared = line.ends[end] == a.side ? &a : line.ends[end] == b.side ? &b : nullptr;
                if (!shared) continue;
                const Point& beyond = shared == &a ? b : a;
                Vec3& moved = lines.vertices[line.first + end].position;
                const Vec3 other = lines.vertices[line.first + 1 - end].position;
                // `moved` still holds the shared point here, the one about to be left out. If it
                // strays too far, the remaining ends are tried before a new line is begun.
                if (!straight(other, moved, beyond.position)) continue;
                moved = beyond.position;
                line.ends[end] = beyond.side;
                return true;
            }
        }
        return false;
    };
    const auto add = [&](const Point& a, const Point& b) {
        if (lengthen(a, b)) return;
        const auto first = static_cast<Index>(lines.vertices.size());
        lines.vertices.push_back({a.position});
        lines.vertices.push_back({b.position});
        lines.indices.insert(lines.indices.end(), {first, first + 1});
        // The slots are used in turn, so the fifth line takes the place of the first, which can
        // then no longer be lengthened.
        open[opened++ % Watched] = {first, {a.side, b.side}};
    };

    for (size_t i = firstIndex; i + 2 < mesh.indices.size(); i += 3) {
        const std::array<Index, 3> corners{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
        const std::array<float, 3> facings{facing(corners[0]), facing(corners[1]), facing(corners[2])};
        // A value of exactly 0 counts as facing away. With 0.2, -0.1 and -0.4 the count is 1,
        // corner 0 is alone, and the line runs from 2/3 of the way to corner 1 to 1/3 of the way
        // to corner 2.
        const int towards = (facings[0] > 0) + (facings[1] > 0) + (facings[2] > 0);
        if (towards == 0 || towards == 3) continue;
        // The line crosses the two sides that meet at the corner that is alone on its side.
        for (size_t alone = 0; alone < 3; ++alone) {
            const size_t next = (alone + 1) % 3, last = (alone + 2) % 3;
            if ((facings[alone] > 0) == (facings[next] > 0) || (facings[alone] > 0) == (facings[last] > 0)) continue;
            add(pointOn(corners[alone], corners[next], facings[alone], facings[next]),
                pointOn(corners[alone], corners[last], facings[alone], facings[last]));
            break;
        }
    }
}

}  // namespace engine::MeshShapes
