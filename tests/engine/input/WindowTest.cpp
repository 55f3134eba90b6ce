/*
 * Opens real windows on private X servers and checks input, resizing, drawing and failure to open.
 * Each server is started through a shell pipe, and its number goes into DISPLAY, which is state of
 * the whole process, before a window is made. xdotool plays the user from outside, so its effects
 * arrive some frames later and the tests keep pumping events until they show.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/Window.h"
#include "engine/render/Graphics.h"
#include "support/engine/TestEngine.h"

namespace engine {
namespace {

// Without this, SDL could find the desktop that the tests were started from instead of the
// intended server, or instead of none.
void ForgetDisplays() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
}

// An X server of the test's own, for a real window.
class VirtualDisplay {
public:
    // Reads the shell's process id and then the display number, which Xvfb writes when it is ready
    // for clients. The read blocks until then, so no window is opened too early.
    VirtualDisplay() {
        int number = 0;
        if (std::fscanf(_output, "%d %d", &_process, &number) != 2) throw std::runtime_error("Xvfb does not start");
        ForgetDisplays();
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
    }
    ~VirtualDisplay() {
        // The signal has to come first, since pclose waits for the process to end.
        kill(_process, SIGTERM);
        pclose(_output);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    // exec puts Xvfb in the shell's place, so the id echoed before it is the server's own. With
    // -noreset the server keeps its state when its last client leaves.
    FILE* _output = popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 1000x1000x24 2>/dev/null", "r");
    pid_t _process = 0;
};

class RealWindow : public testing::Test {
protected:
    // Has xdotool act on the window, then runs frames until the condition holds.
    bool After(std::string_view action, const std::function<bool()>& condition) {
        // In the actions, %1 is xdotool's name for the first window that the search found.
        if (std::system(fmt::format("xdotool search --name Probe {}", action).c_str()) != 0) return false;
        // The bound turns a condition that never comes true into a failed test instead of a hang.
        for (int frame = 0; frame < 1000; ++frame) {
            window.PumpEvents();
            test.Step();
            graphics.Draw();
            graphics.Present();
            window.Swap();
            if (condition()) return true;
        }
        return false;
    }

    // The order matters: the window needs the server's DISPLAY, and the graphics need the window's
    // context. Destruction runs backwards, so the server outlives its client.
    VirtualDisplay display;
    Window window{{.title = "Probe", .size = {200, 400}}};
    test::TestEngine test;
    Graphics& graphics = test.engine.Add<Graphics>();
    Input& input = Service<Input>();
};

TEST_F(RealWindow, TheMouseIsAFingerAndEscapeIsBack) {
    const auto pressed = [&] { return input.touchCount() == 1; };
    const auto released = [&] { return input.touchCount() == 0; };
    ASSERT_TRUE(After("windowfocus --sync", [] { return Screen::size() == IVec2(200, 400); }));
    ASSERT_TRUE(After("mousemove --window %1 50 100 mousedown 1", pressed));
    // xdotool counts from the top and the engine from the bottom: 400 - 100 = 300.
    EXPECT_LT(glm::distance(input.touches()[0].position, Vec2(50, 300)), 1);
    EXPECT_TRUE(After("mousemove 5 5 mouseup 1", released)) << "released outside";

    EXPECT_TRUE(
        After("mousemove --window %1 50 100 key --window 0 Escape", [&] { return input.WasKeyPressed(Key::Back); }));
    EXPECT_TRUE(After("windowsize 300 500", [&] { return graphics.Capture().size() == IVec2(300, 500); }));

    // The button is never let go here, so hiding the window has to end the touch by itself.
    ASSERT_TRUE(After("mousemove --window %1 60 100 mousedown 1", pressed));
    EXPECT_TRUE(After("windowunmap", [&] { return released() && window.isHidden(); })) << "focus lost";
}

// The context comes through EGL where the display has it, and through GLX where it has not. A window that opens aside
// hands its context over to the thread that waits for it: without it, nothing would reach the picture.
TEST(Window, OpensAndDrawsWithOrWithoutEglHereOrAside) {
    for (const bool withEgl : {true, false}) {
        for (const bool aside : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", withEgl ? "with EGL" : "without EGL", aside ? "aside" : "here"));
            VirtualDisplay display;
            // A library path that does not exist makes loading EGL fail. It must be set before the
            // window opens and is cleared afterwards, so that it does not leak into later windows.
            if (!withEgl) setenv("SDL_VIDEO_EGL_DRIVER", "/nowhere/libEGL.so.1", 1);
            Window window({.title = "Probe", .size = {120, 160}, .opensAside = aside});
            window.WaitUntilOpen();
            unsetenv("SDL_VIDEO_EGL_DRIVER");
            test::TestEngine test;
            Graphics& graphics = test.engine.Add<Graphics>();
            graphics.setScreenIsWindow(true);
            window.PumpEvents();
            graphics.Draw();
            graphics.Present();
            window.Swap();
            const Bitmap picture = graphics.Capture();
            ASSERT_EQ(picture.size(), IVec2(120, 160));
            EXPECT_EQ(picture.At(60, 80).a, 255) << "nothing was drawn";
        }
    }
}

TEST(Window, WithoutADisplayItSaysSoRatherThanRunUnseen) {
    ForgetDisplays();
    EXPECT_THROW(Window({}), FatalError);
    // Opening aside cannot throw from the constructor, so the error is kept until someone waits
    // for the window.
    Window aside({.opensAside = true});
    EXPECT_THROW(aside.WaitUntilOpen(), FatalError);
}

}  // namespace
}  // namespace engine
