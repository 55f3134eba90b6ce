#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/internal/gl/Mipmaps.h"
#include "engine/render/internal/gl/Program.h"
#include "engine/render/internal/gl/RenderTarget.h"
#include "engine/render/internal/passes/ScreenPasses.h"
#include "engine/render/internal/passes/WorldPass.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// The game's own pictures are smoothed by a pass. A portrait, on nothing, is not, as the pass smooths only opaque
// pictures: it is drawn at twice the size and shrunk, for four samples a pixel as multisampling would give, but
// without the driver's own shader for the multisampled copy, which held up the first portrait's frame for a tenth of
// a second.
constexpr int SamplesAcross = 2;

Color Opaque(Color color) {
    return {color.r, color.g, color.b, 1};
}

// The part that is not transparent, from -1 to 1 across the picture; all of it if there is none.
Rect CoveredPart(const Bitmap& picture) {
    IVec2 min = picture.size();
    IVec2 max;
    for (int y = 0; y < picture.size().y; ++y) {
        for (int x = 0; x < picture.size().x; ++x) {
            if (picture.At(x, y) == Color32{0, 0, 0, 0}) continue;
            min = glm::min(min, {x, y});
            max = glm::max(max, {x + 1, y + 1});
        }
    }
    if (max.x == 0) return {Vec2(-1), Vec2(2)};
    const Vec2 perPixel = 2.0f / Vec2(picture.size());
    return {Vec2(min) * perPixel - 1.0f, Vec2(max - min) * perPixel};
}

// Each square of `across` pixels on a side made one, of their mean.
Bitmap Shrunk(const Bitmap& picture, int across) {
    if (across == 1) return picture;
    Bitmap shrunk(picture.size() / across);
    const int count = across * across;
    for (int y = 0; y < shrunk.size().y; ++y) {
        for (int x = 0; x < shrunk.size().x; ++x) {
            glm::ivec4 sum(0);
            for (int dy = 0; dy < across; ++dy) {
                for (int dx = 0; dx < across; ++dx) {
                    const Color32 pixel = picture.At(x * across + dx, y * across + dy);
                    sum += glm::ivec4(pixel.r, pixel.g, pixel.b, pixel.a);
                }
            }
            const glm::ivec4 mean = (sum + count / 2) / count;
            shrunk.At(x, y) = Color32{static_cast<std::uint8_t>(mean.r), static_cast<std::uint8_t>(mean.g),
                                      static_cast<std::uint8_t>(mean.b), static_cast<std::uint8_t>(mean.a)};
        }
    }
    return shrunk;
}

}  // namespace

struct Graphics::Gpu {
    // Leaves the target resolved and current.
    void DrawWorld(const Camera* camera, const gl::RenderTarget& target, gl::DrawStats& stats) {
        const RenderSettings& settings = RenderSettings::Current();
        const RenderWorld& scene = Service<RenderWorld>();
        if (!camera) return target.BeginResolved(Opaque(settings.fogColor));

        const Vec2 size = target.size();
        const View view(camera->worldToCamera(), camera->Projection(size.x / size.y), target.size(), settings,
                        camera->fadeShift());
        target.Begin(Opaque(settings.fogColor));
        screen().DrawSky(view, stats);
        world().Draw(view, scene.renderers(), stats, /*markEdges=*/true);
        target.Resolve();
        screen().SmoothEdges(target.size(), stats);
        for (const PostProcessVolume* volume : scene.volumes)
            screen().DrawVignette(volume->color() * Color{1, 1, 1, Math::Clamp01(volume->weight())}, stats);
    }

    // Drawn single-sampled, then each square of `across` pixels on a side made one.
    Bitmap DrawAlone(const View& view, std::span<Renderer* const> renderers, int across = 1) {
        const gl::RenderTarget target(view.size());
        gl::DrawStats ignored;
        target.Begin(Color::Clear());
        world().Draw(view, renderers, ignored);
        const Bitmap picture = target.ReadDrawn();
        if (windowSize)
            gl::RenderTarget::ResumeWindow(*windowSize);
        else if (frame)
            frame->Resume();
        return Shrunk(picture, across);
    }

    // Made, and their shaders compiled, when first needed: the first picture has no world and does not wait for them.
    WorldPass& world() { return _world ? *_world : _world.emplace(); }
    ScreenPasses& screen() { return _screen ? *_screen : _screen.emplace(); }

    std::optional<gl::RenderTarget> frame;
    std::optional<gl::Mipmaps> mipmaps;
    std::optional<IVec2> windowSize;  // while frames are drawn straight into the window

private:
    std::optional<WorldPass> _world;
    std::optional<ScreenPasses> _screen;
};

Graphics::Graphics() : _gpu(std::make_unique<Gpu>()) {}

Graphics::~Graphics() = default;

bool Graphics::WarmUp() {
    // The frame buffer, the screen's programs and the world's are made, then each is drawn with once, and last comes
    // the copy to the window.
    constexpr int Made = 3;
    constexpr int Pieces = Made + 2 + WorldPass::WarmUpPieces + 1;
    static_assert(Pieces == WarmUpPieces);
    const int piece = _warmedPieces++;
    if (piece == 0 && !_gpu->frame) _gpu->frame.emplace(Screen::size());
    if (piece == 1) _gpu->screen();
    if (piece == 2) _gpu->world();
    if (piece >= Made && piece < Pieces - 1) {
        const gl::RenderTarget target({1, 1});
        const View view(Mat4(1), Mat4(1), target.size(), {});
        gl::DrawStats ignored;
        target.Begin(Color::Clear());
        const int draw = piece - Made;
        if (draw == 0) _gpu->screen().DrawSky(view, ignored);
        if (draw > 0 && draw <= WorldPass::WarmUpPieces)
            _gpu->world().WarmUp(view, draw - 1, Service<RenderWorld>().samples());
        target.Resolve();
        if (draw == WorldPass::WarmUpPieces + 1) {
            _gpu->screen().SmoothEdges(target.size(), ignored);
            _gpu->screen().DrawVignette(Color::White(), ignored);
        }
    }
    // The frame itself, as Present copies it; what is drawn into the window next covers it. Every program that the
    // game draws with is built by now.
    if (piece == Pieces - 1) {
        _gpu->screen().CopyToWindow(*_gpu->frame);
        gl::Program::ReleaseCompiler();
    }
    return _warmedPieces < Pieces;
}

void Graphics::Draw() {
    const IVec2 size = Screen::size();
    const Camera* camera = Camera::main();
    _stats = {};
    _gpu->windowSize.reset();
    if (_screenIsWindow && !camera && (!_gpu->frame || _warmedPieces < WarmUpPieces)) {
        _gpu->windowSize = size;
        gl::RenderTarget::BeginWindow(size, Opaque(RenderSettings::Current().fogColor));
    } else {
        if (!_gpu->frame || _gpu->frame->size() != size) _gpu->frame.emplace(size);
        _gpu->DrawWorld(camera, *_gpu->frame, _stats);
    }
    for (const auto& [order, overlay] : Service<RenderWorld>().overlays()) overlay(size, _stats);
}

void Graphics::Present() const {
    if (!_gpu->windowSize && _gpu->frame) _gpu->screen().CopyToWindow(*_gpu->frame);
}

void Graphics::Finish() {
    glFinish();
}

Bitmap Graphics::Capture() const {
    if (_gpu->windowSize) return gl::RenderTarget::ReadWindow(*_gpu->windowSize);
    return _gpu->frame ? _gpu->frame->Read() : Bitmap();
}

void Graphics::MakeMipmaps(IVec2 size, bool hasStorage, bool alphaOnly) {
    if (!_gpu->mipmaps) _gpu->mipmaps.emplace();
    _gpu->mipmaps->Make(size, hasStorage, alphaOnly);
}

Bitmap Graphics::Render(const Camera& camera, IVec2 size) {
    const gl::RenderTarget target(size);
    gl::DrawStats ignored;
    _gpu->DrawWorld(&camera, target, ignored);
    return target.Read();
}

Bitmap Graphics::Portrait(const SceneObject& subject, const PortraitOptions& options) {
    std::vector<Renderer*> renderers = subject.GetComponentsInChildren<Renderer>();
    std::erase_if(renderers, [](const Renderer* renderer) { return !renderer->isActiveAndEnabled(); });
    if (renderers.empty()) return Bitmap(options.size);
    Bounds bounds = renderers.front()->bounds();
    for (const Renderer* renderer : renderers) bounds.Encapsulate(renderer->bounds());

    constexpr float SmallestRadius = 0.01f;
    const float radius = std::max(glm::length(bounds.extents), SmallestRadius);
    const float fieldOfView = options.fieldOfView * Math::DegToRad;
    const float distance = radius / std::sin(fieldOfView / 2);
    const Quat rotation = Math::Euler(options.angles);
    const Mat4 worldToCamera =
        glm::translate(glm::mat4_cast(glm::conjugate(rotation)), rotation * Forward * distance - bounds.center);
    const Mat4 projection = glm::perspectiveLH_NO(fieldOfView, 1.0f, (distance - radius) / 2, distance + 2 * radius);

    // The sun goes round with the camera, so that every side is shown in the same light.
    Sky sky;
    sky.sunDirection = Math::AngleAxis(options.angles.y, Up) * sky.sunDirection;
    const RenderSettings noFog{.fogStart = 4 * distance, .fogEnd = 8 * distance, .skybox = &sky};

    // Boxes fit a shape loosely; a small trial picture shows what it really covers, and the second zooms in on that.
    constexpr IVec2 TrialSize{192, 192};
    const Rect covered = CoveredPart(_gpu->DrawAlone({worldToCamera, projection, TrialSize, noFog}, renderers));
    const Vec2 size = options.size;
    const Vec2 fit = size * (1 - 2 * options.margin) / covered.size;
    const Vec2 zoom = 2 * std::min(fit.x, fit.y) / size;
    const Mat4 crop = glm::translate(glm::scale(Mat4(1), Vec3(zoom, 1)), Vec3(-covered.center(), 0));
    return _gpu->DrawAlone({worldToCamera, crop * projection, options.size * SamplesAcross, noFog}, renderers,
                           SamplesAcross);
}

}  // namespace engine
