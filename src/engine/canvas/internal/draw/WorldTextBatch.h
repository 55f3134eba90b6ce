#pragma once

#include "engine/canvas/internal/draw/Atlas.h"
#include "engine/canvas/internal/text/TextLayout.h"
#include "engine/render/internal/DrawList.h"
#include "engine/render/internal/gl/Program.h"

namespace engine {

// Draws all the lettering in the world in one call, fogged and hidden by whatever stands in front of it.
class WorldTextBatch final : public WorldBatch {
public:
    struct Label {
        const TextLayout* layout;
        Mat4 layoutToWorld;
        Color color, outlineColor;
        float outline;
    };

    WorldTextBatch();

    void Add(const Label& label) { _labels.push_back(label); }
    void Flush(const View& view, gl::DrawStats& stats) override;

private:
    struct Vertex {
        Vec3 position;
        Vec2 texel;
        Color32 color;
        float edge;
    };

    void AddLetters(const Label& label, bool asOutline);

    Atlas _atlas;
    gl::Program _program;
    gl::Geometry _geometry;
    std::vector<Label> _labels;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace engine
