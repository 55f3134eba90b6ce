#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasElement.h"

namespace engine {

class LayoutGroup;

// The service that knows the enabled canvases and layouts, and lays them out at the end of each frame.
class CanvasSystem {
public:
    using Visitor = std::function<void(CanvasElement&, const CanvasState&)>;

    CanvasSystem();

    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }
    void Add(LayoutGroup& layout) { _layouts.push_back(&layout); }
    void Remove(LayoutGroup& layout) { std::erase(_layouts, &layout); }

    void LayOut();
    // Lays the canvases out and readies what they show for drawing, as far as that can be done before the GPU is
    // there: for the first picture, while the window opens.
    void Prepare();
    // Every enabled element of every canvas, from the bottom to the top.
    void Walk(const Visitor& visit) const;

private:
    std::vector<Canvas*> _canvases;
    std::vector<LayoutGroup*> _layouts;
};

}  // namespace engine
