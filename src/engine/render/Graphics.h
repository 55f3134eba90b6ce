#pragma once

#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/internal/gl/Geometry.h"

namespace engine {

class Camera;
class SceneObject;

// How Graphics::Portrait looks at its subject.
struct PortraitOptions {
    IVec2 size{256, 256};
    // The camera's Euler angles: 0 looks along the track as the player does, and this is from the front right, above.
    Vec3 angles{20, 220, 0};
    float fieldOfView = 25;
    // The share of the picture that is left empty on each side.
    float margin = 0.05f;
};

// The service that draws. Only a run with a Window has one: `engine.Add<Graphics>()` makes it, and
// `FindService<Graphics>()` is null in any other. No call may be made from inside a renderer, and only Portrait
// from inside an overlay.
class Graphics {
public:
    Graphics();
    ~Graphics();

    // Drivers finish a shader only when it is first drawn with. This has them do so ahead, for every kind of surface
    // and for the copy to the window, and makes the frame buffer: call it once a frame once the first picture is up,
    // so that no effect stutters at its first use. Each call does one piece, so that no frame waits long for the
    // driver; false once all is done, after so many.
    static constexpr int WarmUpPieces = 14;
    bool WarmUp();

    // Says that the screen is the window's whole picture, as in the game's own loop. Then the frames until the
    // warm-up is done that have no world in them are drawn straight into the window: the first picture is up sooner
    // for want of a frame buffer to make, and no frame of the warm-up waits for its first copy as well.
    void setScreenIsWindow(bool is) { _screenIsWindow = is; }

    // Draws the frame at the screen's size: the world as the main camera sees it, then the overlays.
    void Draw();
    // Copies the drawn frame to the window.
    void Present() const;
    // Waits until the GPU has done all that was asked of it, for those who time a frame.
    static void Finish();
    // The drawn frame.
    Bitmap Capture() const;
    // Of the drawn frame.
    const gl::DrawStats& stats() const { return _stats; }

    // Fills in the smaller levels of the texture bound to the active unit, RGBA (or red alone) of that size at its
    // largest, as glGenerateMipmap would, without the driver's own shader for it. Storage for them is made unless
    // `hasStorage`.
    void MakeMipmaps(IVec2 size, bool hasStorage, bool alphaOnly = false);

    // The world as a camera sees it, without overlays.
    Bitmap Render(const Camera& camera, IVec2 size);
    // The enabled renderers at and below a live object, framed to fill the picture, in daylight on a transparent
    // background. A Texture made of it serves as an icon.
    Bitmap Portrait(const SceneObject& subject, const PortraitOptions& options = {});

private:
    struct Gpu;

    std::unique_ptr<Gpu> _gpu;
    gl::DrawStats _stats;
    bool _screenIsWindow = false;
    int _warmedPieces = 0;
};

}  // namespace engine
