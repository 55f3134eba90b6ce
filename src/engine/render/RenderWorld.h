#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/internal/gl/Geometry.h"

namespace engine {

class Camera;
class DrawList;
class PostProcessVolume;
class Renderer;

// The service that knows what there is to draw. It exists with or without a window; Graphics does the drawing.
class RenderWorld {
public:
    // Draws over the finished world with the classes of render/internal/gl, into a target of that many pixels which has
    // no depth and no anti-aliasing. It sets its own gl::State. It is only ever called when there is a GL context, so
    // make GL objects on its first call.
    using Overlay = std::function<void(IVec2 size, gl::DrawStats& stats)>;
    enum class OverlayOrder { Canvas, Debug };

    // For services, from their constructors: it stays for the rest of the engine's life.
    void AddOverlay(OverlayOrder order, Overlay overlay) { _overlays.emplace(order, std::move(overlay)); }
    const std::multimap<OverlayOrder, Overlay>& overlays() const { return _overlays; }

    // Adds to the list what a kind of world batch draws, as a renderer would. The warm-up draws it once, behind the
    // loading screen, so that the driver has readied the batch's shader before its first use in play.
    using Sample = std::function<void(DrawList& list)>;
    // For services, from their constructors, as overlays are.
    void AddSample(Sample sample) { _samples.push_back(std::move(sample)); }
    const std::vector<Sample>& samples() const { return _samples; }

    // The enabled ones, which list themselves.
    const std::vector<Renderer*>& renderers() const { return _renderers; }
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    std::vector<Camera*> cameras;
    std::vector<PostProcessVolume*> volumes;

private:
    std::vector<Renderer*> _renderers;
    std::multimap<OverlayOrder, Overlay> _overlays;
    std::vector<Sample> _samples;
};

}  // namespace engine
