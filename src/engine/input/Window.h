#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct WindowOptions {
    std::string title;
    IVec2 size{540, 960};
    // Needs no display and is never seen: for tools, bots and tests.
    bool offscreen = false;
};

// The app's window and its GL context. Make it before the engine, so that it outlives all that the engine put on the
// GPU. The loop is:   window.PumpEvents();  engine.Step(seconds);  graphics.Draw();  graphics.Present(); window.Swap();
class Window {
public:
    // Throws a FatalError when there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands what happened to Input, the size in pixels to Screen, and a request to close to Application::Quit.
    void PumpEvents();
    // Minimised or hidden: there is no point in stepping or drawing, so call WaitForEvents instead.
    bool isHidden() const;
    // Sleeps until something happens to the window, or a quarter of a second at most.
    static void WaitForEvents();

    // Shows the frame, then sleeps for whatever the display's own pace has left of it at the target frame rate.
    void Swap();

private:
    struct Native;

    std::unique_ptr<Native> _native;
    std::chrono::steady_clock::time_point _frameEnd;
};

}  // namespace engine
