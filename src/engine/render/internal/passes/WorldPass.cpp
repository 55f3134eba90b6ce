/*
 * Collects what the visible renderers submit into one list, then draws it in layers, batching
 * items that can share a draw call. The solid layer writes depth, which the later layers and the
 * edge marks are tested against, so the order of the steps in Draw matters. Groups and marks hold
 * pointers into the list, which must not change while they are in use. The instance buffer is
 * scratch space that each draw fills anew.
 */
#include "engine/render/internal/passes/WorldPass.h"

#include "engine/render/Renderer.h"
#include "engine/render/internal/gl/State.h"

namespace engine {
namespace {

// The instances of one draw call.
struct Group {
    // Items share a draw call only if they agree on all of this: mesh and level choose the
    // geometry, material and mirroring the state and uniforms. Pointers are compared, so two equal
    // materials still make two groups.
    struct Key {
        const Mesh* mesh;
        const Material* material;
        size_t level;
        bool mirrored;

        friend bool operator==(const Key&, const Key&) = default;
    };

    // Needs a group that is not empty and is already sorted. Of four items it takes the third.
    float medianDepth() const { return items[items.size() / 2]->depth; }

    Key key;
    std::vector<const DrawItem*> items;
};

// Nearest first for an order of 1, farthest first for -1. Sorting whole groups, not single instances, can misplace a
// see-through thing among those of another group, but keeps the draw calls few.
std::vector<Group> Grouped(std::span<const DrawItem> items, float order) {
    std::vector<Group> groups;
    for (const DrawItem& item : items) {
        // A negative determinant means an odd number of flipped axes, which reverses the winding
        // of triangles: a scale of (-1, 1, 1) gives -1, while (-1, -1, 1) gives 1 and needs no
        // special care.
        const Group::Key key{item.mesh, item.material, item.level, glm::determinant(glm::mat3(item.matrix)) < 0};
        const auto found = std::ranges::find(groups, key, &Group::key);
        (found != groups.end() ? *found : groups.emplace_back(Group{key})).items.push_back(&item);
    }
    // Items are sorted before groups, whose median depends on it. For an order of -1, depths 2, 5
    // and 9 become -2, -5 and -9, so 9 comes first. Equal depths keep the order they were
    // submitted in.
    for (Group& group : groups)
        std::ranges::stable_sort(group.items, {}, [order](const DrawItem* item) { return item->depth * order; });
    std::ranges::stable_sort(groups, {}, [order](const Group& group) { return group.medianDepth() * order; });
    return groups;
}

}  // namespace

void WorldPass::Draw(const View& view, std::span<Renderer* const> renderers, gl::DrawStats& stats, bool markEdges) {
    _list.Begin(view);
    for (const Renderer* renderer : renderers) {
        if (view.Sees(renderer->bounds())) renderer->Submit(_list);
    }

    _shader.Begin(view);
    DrawAllTriangles(Layer::Solid, stats);
    DrawItems(_list._solid, Layer::Solid, stats);
    // Shadows are built from the solid items too, so this waits until the list is filled, and is
    // drawn once the solid surfaces have their depth.
    DrawTriangles(_shadows.Build(_list._shadows, _list._solid), _shadows.material(), stats);
    // Glass comes before the batches, so that what is written on it stays crisp.
    DrawItems(_list._seeThrough, Layer::SeeThrough, stats);
    for (const auto& [type, batch] : _list._batches) batch->Flush(view, stats);
    DrawAllTriangles(Layer::SeeThrough, stats);
    if (markEdges) MarkEdges();
}

void WorldPass::WarmUp(const View& view, int piece, std::span<const RenderWorld::Sample> samples) {
    const MeshData triangle{{{{-1, -1, 0}}, {{0, 1, 0}}, {{1, -1, 0}}}, {0, 1, 2}};
    gl::DrawStats ignored;
    // The batches draw themselves through Flush, so this piece returns before the surface shader
    // is set up.
    if (piece == WarmUpPieces - 1) {
        _list.Begin(view);
        for (const RenderWorld::Sample& sample : samples) sample(_list);
        for (const auto& [type, batch] : _list._batches) batch->Flush(view, ignored);
        return;
    }
    _shader.Begin(view);
    if (piece == 0) {
        // The edges, into the stencil.
        const Mesh mesh(triangle);
        gl::Geometry& geometry = mesh.Upload(0);
        _instances.assign(1, SurfaceShader::Instance::Of(Mat4(1), Color::White()));
        geometry.SetInstances(_instances);
        _shader.UseMarker(&mesh);
        gl::MarkEdges();
        geometry.DrawLines(triangle.indices.size(), mesh.EdgeIndexCount(0));
        return;
    }
    // Solid and see-through, each matte, glossy and textured.
    const int kind = (piece - 1) % 3;
    Material material;
    material.transparent = piece > 3;
    material.gloss = kind == 0 ? 0 : 1;
    material.texture = kind == 2 ? _shadows.material().texture : nullptr;
    // Only piece 3 is world mapped, which makes Use bind the texture with tiled sampling.
    material.worldMapped = kind == 2 && !material.transparent;
    DrawTriangles(triangle, material, ignored);
}

void WorldPass::DrawItems(std::span<const DrawItem> items, Layer layer, gl::DrawStats& stats) {
    // Solid things go nearest first, so that the depth test can reject what they hide; see-through
    // ones go farthest first, as blending needs.
    for (const auto& [key, members] : Grouped(items, layer == Layer::Solid ? 1 : -1)) {
        _instances.clear();
        for (const DrawItem* item : members)
            _instances.push_back(SurfaceShader::Instance::Of(item->matrix, item->color));
        gl::Geometry& geometry = key.mesh->Upload(key.level);
        geometry.SetInstances(_instances);
        ApplyState(*key.material, layer, key.mirrored);
        _shader.Use(*key.material, key.mesh);
        // The edge indices follow those of the triangles in the same buffer, so the count stops
        // before them.
        const size_t triangleIndices = key.mesh->levels()[key.level].data.indices.size();
        geometry.Draw(stats, 0, triangleIndices, _instances.size());
    }
}

void WorldPass::MarkEdges() {
    // Marked last, where nothing stands in front, so that only what shows is smoothed. The marks need no colour, so
    // every instance of a mesh is marked at once, whatever it is made of, and the driver switches shaders once.
    _marked.clear();
    for (const auto* items : {&_list._solid, &_list._seeThrough}) {
        for (const DrawItem& item : *items) _marked.push_back(&item);
    }
    // Brings items with the same mesh and level together, so that each run below is one draw.
    // Depth plays no part, as marks do not blend.
    std::ranges::sort(_marked, {}, [](const DrawItem* item) { return std::pair(item->mesh, item->level); });
    gl::MarkEdges();
    for (auto first = _marked.begin(); first != _marked.end();) {
        const auto end = std::find_if(first, _marked.end(), [&](const DrawItem* item) {
            return item->mesh != (*first)->mesh || item->level != (*first)->level;
        });
        _instances.clear();
        // The marker's shader does not read the colour, so an empty one will do.
        for (auto at = first; at != end; ++at) _instances.push_back(SurfaceShader::Instance::Of((*at)->matrix, {}));
        const Mesh& mesh = *(*first)->mesh;
        const size_t level = (*first)->level;
        gl::Geometry& geometry = mesh.Upload(level);
        geometry.SetInstances(_instances);
        _shader.UseMarker(&mesh);
        geometry.DrawLines(mesh.levels()[level].data.indices.size(), mesh.EdgeIndexCount(level), _instances.size());
        first = end;
    }
    // The characters' outlines, which their triangles do not have.
    if (_list._outlines.indices.empty()) return;
    _instances.assign(1, SurfaceShader::Instance::Of(Mat4(1), {}));
    _outlineGeometry.SetVertices(_list._outlines.vertices);
    _outlineGeometry.SetIndices(_list._outlines.indices);
    _outlineGeometry.SetInstances(_instances);
    _shader.UseMarker(nullptr);
    // This geometry holds lines alone, so they start at 0 rather than after triangles.
    _outlineGeometry.DrawLines(0, _list._outlines.indices.size());
}

void WorldPass::DrawAllTriangles(Layer layer, gl::DrawStats& stats) {
    for (const auto& [material, triangles] : _list._triangles) {
        // Draw calls this once per layer, and the comparison lets each set through in just one of
        // them. Sets without a material are skipped.
        if (material && material->blends() == (layer == Layer::SeeThrough)) DrawTriangles(*triangles, *material, stats);
    }
}

void WorldPass::DrawTriangles(const MeshData& triangles, const Material& material, gl::DrawStats& stats) {
    if (triangles.indices.empty()) return;
    // One white instance at the origin leaves the world-space vertices and their colours as they
    // are.
    _instances.assign(1, SurfaceShader::Instance::Of(Mat4(1), Color::White()));
    _triangles.SetVertices(triangles.vertices);
    _triangles.SetIndices(triangles.indices);
    _triangles.SetInstances(_instances);
    ApplyState(material, material.blends() ? Layer::SeeThrough : Layer::Solid, false);
    _shader.Use(material, nullptr);
    _triangles.Draw(stats, 0, triangles.indices.size());
}

void WorldPass::ApplyState(const Material& material, Layer layer, bool mirrored) {
    // Mirroring turns front faces into back faces, so the culled side has to swap too.
    const gl::Cull unseenSide = mirrored ? gl::Cull::Front : gl::Cull::Back;
    // See-through things test depth but do not write it, so one drawn earlier cannot cut out
    // another drawn after it.
    gl::Apply({.blend = layer == Layer::SeeThrough,
               .depth = layer == Layer::Solid ? gl::Depth::TestAndWrite : gl::Depth::Test,
               .cull = material.doubleSided ? gl::Cull::None : unseenSide});
}

}  // namespace engine
