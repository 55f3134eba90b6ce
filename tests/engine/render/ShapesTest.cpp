/*
 * Checks meshes by measuring them: the volume they enclose, the edges that are outlined and the
 * rim seen from a given place. It also checks renderer bounds, camera conversions and PNG files
 * against values worked out by hand. Tests that load content or spawn objects make a TestEngine
 * first and keep it until they end. The helpers at the top supply a perpendicular direction, a
 * comparison with tolerance, a volume and a small mesh whose edges can be counted on paper.
 */
#include <fstream>
#include <ranges>
#include <set>
#include <tuple>

#include <fmt/core.h>
#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/assets/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/internal/mesh/MeshShapes.h"
#include "support/engine/TestEngine.h"

namespace engine {
namespace {

// Expects a unit axis. Crossing it with a direction nearly parallel to it would leave almost
// nothing to normalize, so an axis close to Right is crossed with Up instead.
Vec3 Perpendicular(Vec3 axis) {
    return Math::Normalized(glm::cross(axis, std::abs(axis.x) < 0.7f ? Right : Up));
}

bool Near(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < 0.01f;
}

// Only a closed surface whose triangles all face outwards gives its true volume, wherever it is measured from.
float VolumeOf(const MeshData& mesh) {
    // Each triangle and the origin span a tetrahedron whose signed volume is a sixth of the triple
    // product: corners (1, 0, 0), (0, 1, 0) and (0, 0, 1) give 1/6. Triangles that face the other
    // way subtract. Moving all corners by (1, 2, 3) changes nothing for a closed surface, but
    // shifts the sum where a gap is left.
    float volume = 0;
    const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position + Vec3(1, 2, 3); };
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST(Meshes, SolidsAreClosedAndFaceOutwards) {
    const test::TestEngine test;
    // The volumes are those of the true curved shapes, while flat faces cut slightly inside them.
    // A cylinder of radius 0.5 and height 1 holds 0.785, but with 32 sides only about 0.780, which
    // the 5 percent allows.
    const std::map<std::string, float> volumes{
        {"Cube", 1},      {"RoundedCube", 0.923f}, {"Sphere", 0.524f},  {"Hemisphere", 0.524f}, {"Capsule", 1.309f},
        {"Cone", 0.262f}, {"Cylinder", 0.785f},    {"Pyramid", 0.333f}, {"Torus", 0.051f},      {"Tube", 0.283f},
        {"Wedge", 0.5f},  {"Star", 0.367f},        {"Arrow", 0.45f}};
    for (const auto& [name, volume] : volumes)
        EXPECT_NEAR(VolumeOf(Content::Load<Mesh>("Meshes/" + name).data()), volume, volume * 0.05f) << name;
}

// A flat square of 2 by 2 quads, each with vertices of its own, as a mesh cut into pieces would have.
MeshData FlatPieces() {
    MeshData mesh;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        // Taken before the four corners are added, so that the indices below point at this quad's
        // own vertices. The whole mesh has 16 vertices on 9 places.
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const Vec2& offset : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
            mesh.vertices.push_back({Vec3(corner.x + offset.x, 0, corner.y + offset.y)});
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return mesh;
}

TEST(Meshes, OnlyEdgesWhereTheSurfaceFoldsOrEndsAreOutlined) {
    const test::TestEngine test;
    // Lifting the corners at x = 2 to y = 1 tilts the right half by 45 degrees and makes a fold
    // along x = 1.
    MeshData folded = FlatPieces();
    for (Vertex& vertex : folded.vertices) {
        if (vertex.position.x > 1.5f) vertex.position.y = vertex.position.x - 1;
    }
    MeshData bumped = FlatPieces();
    for (Vertex& vertex : bumped.vertices) {
        // The centre belongs to all four quads, and every copy must rise, or the surface would
        // tear open there. Small whole numbers are exact as floats, so == finds them all.
        if (vertex.position == Vec3(1, 0, 1)) vertex.position.y = 0.01f;
    }
    const std::vector<std::pair<std::string, MeshData>> cases{
        {"Cube", Content::Load<Mesh>("Meshes/Cube").data()},
        {"Wedge", Content::Load<Mesh>("Meshes/Wedge").data()},
        {"Pyramid", Content::Load<Mesh>("Meshes/Pyramid").data()},
        // Two rings round the ends and the lines along the side between its 32 faces.
        {"Cylinder", Content::Load<Mesh>("Meshes/Cylinder").data()},
        {"flat pieces", FlatPieces()},
        {"folded pieces", folded},
        // A bump too slight to see is no fold.
        {"bumped pieces", bumped}};
    // The flat square has two edges on each of its four sides, 8 in all; its inner joins and
    // diagonals do not count. The fold adds the two joins along x = 1, which makes 10.
    const std::map<std::string, size_t> expected{{"Cube", 12},         {"Wedge", 9},       {"Pyramid", 8},
                                                 {"Cylinder", 3 * 32}, {"flat pieces", 8}, {"folded pieces", 10},
                                                 {"bumped pieces", 8}};
    for (const auto& [name, mesh] : cases) {
        const auto edges = MeshShapes::VisibleEdges(mesh);
        EXPECT_EQ(edges.size(), expected.at(name)) << name;
        // Edges that meet share one vertex there, however the mesh splits its vertices.
        std::set<std::uint32_t> vertices;
        std::set<std::tuple<float, float, float>> places;
        for (const auto& [a, b] : edges) {
            EXPECT_LT(std::max(a, b), mesh.vertices.size()) << name;
            // Copies of a vertex lie in one place, and an edge between two of them would have no
            // length.
            EXPECT_GT(glm::distance(mesh.vertices[a].position, mesh.vertices[b].position), 0.001f) << name;
            for (const std::uint32_t end : {a, b}) {
                vertices.insert(end);
                const Vec3 at = mesh.vertices[end].position;
                places.emplace(at.x, at.y, at.z);
            }
        }
        EXPECT_EQ(vertices.size(), places.size()) << name;
    }
}

// The outline of a smooth shape runs round its rim as the viewer sees it, a little outside the flat faces, and where it
// runs straight it is one line: a ball's from far along each axis, and a capsule's long sides, seen from aslant.
TEST(Meshes, TheOutlineOfASmoothShapeIsItsRimAsSeen) {
    const test::TestEngine test;
    const MeshData& ball = Content::Load<Mesh>("Meshes/Sphere").data();
    // Part of the 0.02 allowed below goes to this distance, the rest to the flat faces, which lie
    // a little inside the true radius of 0.5.
    constexpr float Outward = 0.01f;
    for (const Vec3& toViewer : {Right, Up, Forward, Math::Normalized(Vec3(1, 2, -3))}) {
        const std::string seen = fmt::format("from {} {} {}", toViewer.x, toViewer.y, toViewer.z);
        MeshData lines;
        MeshShapes::AddOutline(ball, 0, toViewer * 1000.0f, Outward, 0.001f, lines);
        ASSERT_EQ(lines.indices.size() % 2, 0) << seen;
        std::set<int> sides;
        for (const Vertex& point : lines.vertices) {
            // Takes away the part that points at the viewer, which needs toViewer to be of unit
            // length. What is left is the distance from the centre as it appears on a picture.
            const Vec3 across = point.position - toViewer * glm::dot(point.position, toViewer);
            EXPECT_NEAR(glm::length(across), 0.5f, 0.02f) << seen;
            const Vec3 side = Math::Normalized(across);
            const Vec3 x = Perpendicular(toViewer), y = glm::cross(toViewer, x);
            // The angle runs from -0.5 to 0.5 of a turn, and adding 1 keeps it positive, so that
            // the cast rounds down everywhere. A quarter turn backwards is 0.75, which falls in
            // sector 9 of 12. A gap in the rim leaves a sector unvisited.
            const float turn = std::atan2(glm::dot(side, y), glm::dot(side, x)) / (2 * Math::Pi) + 1;
            sides.insert(static_cast<int>(turn * 12) % 12);
        }
        EXPECT_EQ(sides.size(), 12) << seen;
    }

    const MeshData& capsule = Content::Load<Mesh>("Meshes/Capsule").data();
    MeshData lines;
    MeshShapes::AddOutline(capsule, 0, Vec3(70, 10, 80), 0, 0.005f, lines);
    int straight = 0;
    for (size_t i = 0; i + 1 < lines.indices.size(); i += 2) {
        const float from = lines.vertices[lines.indices[i]].position.y,
                    to = lines.vertices[lines.indices[i + 1]].position.y;
        // Counts single lines that climb nearly the whole height of 1 between the round ends. A
        // side broken into shorter pieces would add nothing, so 2 means that both sides are whole.
        straight += std::abs(from - to) > 0.95f;
    }
    EXPECT_EQ(straight, 2);
}

TEST(Meshes, ARecipeThatMakesNoShapeIsRefused) {
    const test::TestEngine test;
    int count = 0;
    // Among these are lists of segments that are empty, too long or too small, a lathe with a
    // single point, and a prism whose outline crosses itself at (0.5, 0.5).
    for (const std::string fields :
         {R"("shape": "Sphere", "segments": [])", R"("shape": "Sphere", "segments": [6, 12])",
          R"("shape": "Sphere", "segments": [2])", R"("shape": "Torus")", R"("shape": "Box", "radius": 0.6)",
          R"("shape": "Lathe", "points": [[1, 0]])", R"("shape": "Prism")",
          R"("shape": "Prism", "points": [[0, 0], [1, 1], [1, 0], [0, 1]])"}) {
        // A path of its own for each recipe keeps the cases from meeting one another's content.
        const std::string path = "Bad" + std::to_string(++count);
        Content::Put(path, R"({"type": "Mesh", )" + fields + "}");
        EXPECT_THROW(Content::Load<Mesh>(path), ContentError) << fields;
    }
}

TEST(MeshRenderer, BoundsFollowTheObjectWithoutAWindow) {
    test::TestEngine test;
    SceneObject& object =
        test.Spawn(R"({"scale": 2, "MeshRenderer": {"mesh": "@Meshes/Cube", "size": [1, 2, 3], "center": [0, 0, 1]}})");
    const auto& renderer = *object.GetComponent<MeshRenderer>();
    EXPECT_TRUE(Near(renderer.bounds().size(), {2, 4, 6}));
    // A quarter turn about y swaps the extents along x and z. The centre, 1 ahead and doubled by
    // the scale, moves from (0, 0, 2) to (2, 0, 0).
    object.transform().setEulerAngles({0, 90, 0});
    EXPECT_TRUE(Near(renderer.bounds().size(), {6, 4, 2}));
    EXPECT_TRUE(Near(renderer.bounds().center, {2, 0, 0}));
}

TEST(Camera, ConvertsBetweenWorldViewportAndScreen) {
    test::TestEngine test;
    Screen::setSize({400, 800});
    Camera& camera = *test.Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "Camera": {"fieldOfView": 90}})")
                          .GetComponent<Camera>();
    // The camera looks along +x, so the point is 10 ahead, 5 up and 5 to the right. At 90 degrees
    // the view reaches 10 up and, on a screen half as wide as high, 5 sideways. That puts the
    // point at the right edge and three quarters up: (400, 600).
    const Vec3 point{11, 7, -2};
    EXPECT_TRUE(Near(camera.WorldToScreenPoint(point), {400, 600, 10}));
    EXPECT_TRUE(Near(camera.ViewportToWorldPoint({1, 0.75f, 10}), point));
    // A point behind the camera is told by its negative depth.
    EXPECT_LT(camera.WorldToScreenPoint({-5, 2, 3}).z, 0);
    const Ray ray = camera.ScreenPointToRay({400, 600});
    EXPECT_TRUE(Near(ray.At(glm::distance(ray.origin, point)), point));

    camera.setOrthographic(true);
    // The size is half the height of the view, so it reaches 20 up and 10 sideways at any depth:
    // 0.5 + 5 / 20 = 0.75 and 0.5 + 5 / 40 = 0.625.
    camera.setOrthographicSize(20);
    EXPECT_TRUE(Near(camera.WorldToViewportPoint(point), {0.75f, 0.625f, 10}));
}

TEST(Bitmap, SurvivesAPngAndRefusesRubbish) {
    const test::TempDir folder;
    Bitmap picture({2, 2});
    picture.At(0, 0) = {200, 100, 0, 255};
    picture.At(1, 1) = {64, 0, 128, 128};
    picture.SavePng(folder.path() / "a.png");
    std::ifstream file(folder.path() / "a.png", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    const Bitmap loaded = Bitmap::FromPng(bytes);
    EXPECT_TRUE(std::ranges::equal(loaded.pixels(), picture.pixels()));

    // The signature and header of a PNG take 33 bytes, so 40 leave a valid start and break off in
    // the next chunk.
    EXPECT_THROW(Bitmap::FromPng(bytes.substr(0, 40)), ContentError);
    EXPECT_THROW(Bitmap::FromPng(""), ContentError);
    EXPECT_THROW(picture.SavePng(folder.path() / "missing" / "a.png"), std::runtime_error);

#ifdef __SANITIZE_ADDRESS__
    // The image library itself keeps 16 bytes of a drawing that it refuses.
    const __lsan::ScopedDisabler itsOwnLeak;
#endif
    EXPECT_THROW(Bitmap::FromSvg("<svg"), ContentError);
}

}  // namespace
}  // namespace engine
