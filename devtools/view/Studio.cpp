/*
 * Turns subjects into labelled pictures, collected in _cells. Add resolves a subject to files or
 * JSON text; a picture becomes a cell directly, while a mesh or a text is made into a template.
 * AddTemplate gives every combination of variant, time and screen a scene of its own, and there
 * stages a copy, prepares it, lets time pass and shoots it. All of this works on the current
 * Engine, which must exist first.
 */
#include "view/Studio.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/assets/Content.h"
#include "engine/camera/CameraMoves.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/core/Error.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "view/Prepare.h"

namespace rollcall::view {
namespace {

using engine::SceneObject;

// Decides between a picture of the whole screen and one of the object. A graphic anywhere below
// counts, even an inactive one, unless the template brings a camera, since it then shows more than
// an interface.
bool IsInterface(const SceneObject& original) {
    return original.GetComponent<engine::RectTransform>() || original.GetComponent<engine::Canvas>() ||
           (original.GetComponentInChildren<engine::Graphic>(engine::Inactive::Include) &&
            !original.GetComponentInChildren<engine::Camera>());
}

void Simulate(float seconds) {
    constexpr float Frame = 1 / 60.0f;
    // Start hooks and layout need a frame even when no time is to pass.
    engine::Engine::Current().Step(0);
    // Rounded to whole frames: half a second makes 30 steps, and less than half a frame makes none
    // beyond the one above.
    for (int frames = engine::Math::RoundToInt(seconds / Frame); frames > 0; --frames)
        engine::Engine::Current().Step(Frame);
}

// The part of a screen's picture (rows from the bottom) that is `size` large, centred across and with `point` a quarter
// of the way up.
engine::Bitmap CropAround(const engine::Bitmap& screen, engine::IVec2 size, engine::Vec2 point) {
    // Pixels that fall outside the screen are never written and keep the value of a new bitmap;
    // ShootChase tells them by their zero alpha.
    engine::Bitmap cropped(size);
    // For a crop of 320x320 around (270, 200) the corner is (110, 120), which puts the point at
    // (160, 80) in the crop.
    const engine::IVec2 corner(engine::Math::RoundToInt(point.x - size.x / 2.0f),
                               engine::Math::RoundToInt(point.y - size.y / 4.0f));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const engine::IVec2 from = corner + engine::IVec2(x, y);
            if (glm::all(glm::greaterThanEqual(from, engine::IVec2(0))) && glm::all(glm::lessThan(from, screen.size())))
                cropped.At(x, y) = screen.At(from.x, from.y);
        }
    }
    return cropped;
}

}  // namespace

void Studio::Add(const std::string& subject) {
    // The empty name makes AddText use the template's own.
    if (subject.starts_with('{')) return AddText("", subject);

    // Content is addressed without the extension, so a path completed by the shell works as well.
    // An exact match goes before a folder of that name.
    const std::string path = subject.ends_with(".json") ? subject.substr(0, subject.rfind('.')) : subject;
    const std::vector<std::string> files =
        engine::Content::Exists(path) ? std::vector{path} : engine::Content::List(path);
    // A folder may also hold files that have no picture, so one that can be pictured is enough. An
    // empty folder or a mistyped path leaves this false.
    bool pictured = false;
    for (const std::string& file : files) pictured |= AddFile(file);
    if (!pictured) throw engine::ContentError(fmt::format("{}: no such template, mesh, picture or folder", subject));
}

bool Studio::AddFile(const std::string& path) {
    const std::string name = std::filesystem::path(path).stem();
    const engine::Object& loaded = engine::Content::Load<engine::Object>(path);
    if (const auto* original = dynamic_cast<const SceneObject*>(&loaded)) {
        AddTemplate(name, *original);
    } else if (dynamic_cast<const engine::Mesh*>(&loaded)) {
        // A mesh is wrapped in the smallest template that shows it, and then goes the way of a
        // JSON text from the command line. The doubled braces come out of the formatting as single
        // ones.
        AddText(name, fmt::format(R"({{"MeshRenderer": {{"mesh": "@{}", "color": "#ff8a3d"}}}})", path));
    } else if (const auto* texture = dynamic_cast<const engine::Texture*>(&loaded)) {
        const std::string& svg = texture->svg();
        // A vector drawing is drawn anew at the size of a cell; other textures keep their own
        // size, which may widen every cell of the sheet.
        _cells.push_back({name, svg.empty() ? texture->bitmap() : engine::Bitmap::FromSvg(svg, _options.cell)});
    } else {
        return false;
    }
    return true;
}

void Studio::AddText(const std::string& name, const std::string& json) {
    // The counter gives each text a path of its own, Subject1, Subject2 and so on.
    const std::string path = fmt::format("Subject{}", ++_texts);
    engine::Content::Put(path, json);
    const auto& original = engine::Content::Load<SceneObject>(path);
    AddTemplate(name.empty() ? original.name() : name, original);
}

// Two variants, three times and one screen make six scenes, each shot from every angle. Starting
// afresh keeps the triggers and the time of one picture out of the next.
void Studio::AddTemplate(const std::string& name, const SceneObject& original) {
    for (const std::string& variant : _options.variants) {
        for (const float seconds : _options.times) {
            for (const engine::IVec2& screen : _options.screens) {
                // The label names only what sets this picture apart, as in "Bus most 1.5s"; the
                // screen is added when there are several.
                std::string label = variant.empty() ? name : fmt::format("{} {}", name, variant);
                if (seconds > 0) label += fmt::format(" {}s", seconds);
                if (_options.screens.size() > 1) label += fmt::format(" {}x{}", screen.x, screen.y);

                engine::Screen::setSize(screen);
                engine::Scene& scene = engine::Scenes::Create("Studio");
                engine::Scenes::SetActive(scene);
                SceneObject& subject = Stage(original, SceneObject::Create("Stage")->transform());
                // The order matters: Stage has activated the copy, and Simulate runs its first
                // frame, so the variant has to go in between.
                PrepareForPicture(subject, variant);
                Simulate(seconds);
                Shoot(subject, label);
                engine::Scenes::Unload(scene);
                Simulate(0);
            }
        }
    }
}

SceneObject& Studio::Stage(const SceneObject& original, engine::Transform& stage) const {
    // A piece of interface without a Canvas gets one on the stage above it; one that brings its
    // own is left as it is.
    if (IsInterface(original) && !original.GetComponent<engine::Canvas>()) {
        stage.object().AddComponent<engine::CanvasScaler>();
        stage.object().AddComponent<engine::Canvas>();
    }
    SceneObject& subject = *engine::Instantiate(original, &stage, [this](SceneObject& copy) {
        if (!_options.live) DisableGameComponents(copy);
    });
    // A template authored as inactive is to be pictured too.
    subject.SetActive(true);
    return subject;
}

void Studio::Shoot(const SceneObject& subject, const std::string& label) {
    // An interface, or a template with its own camera, gives one picture of the screen, whatever
    // the angles. Track positions overrule such a camera, but not an interface.
    if (IsInterface(subject) || (engine::Camera::main() && _options.trackPositions.empty())) return ShootScreen(label);

    // Angles and track positions add up: two angles and three positions make five cells. The angle
    // is named only if there are several.
    for (const Angle& angle : _options.angles) {
        if (angle.name == "chase") {
            _cells.push_back(
                {_options.angles.size() > 1 ? fmt::format("{} (chase)", label) : label, ShootChase(subject)});
            continue;
        }
        _cells.push_back({_options.angles.size() > 1 ? fmt::format("{} ({})", label, angle.name) : label,
                          engine::Service<engine::Graphics>().Portrait(subject, {_options.cell, angle.degrees})});
    }
    engine::Transform& camera = SceneObject::Create("Camera")->AddComponent<engine::Camera>()->transform();
    for (const float z : _options.trackPositions) {
        // With the default 9, 12 and 24, position 100 puts the camera at height 9 and Z 88,
        // pitched by 24 degrees.
        camera.setPosition({0, _options.chase[0], z - _options.chase[1]});
        camera.setEulerAngles({_options.chase[2], 0, 0});
        ShootScreen(fmt::format("{} at {}", label, z));
    }
}

// Borrows the game's own rig to work out where the camera would be, copies that shot to a plain
// camera, renders a full screen with it and cuts out a cell around the subject. Throws if the rig
// lacks a part or the cut shows nothing.
engine::Bitmap Studio::ShootChase(const SceneObject& subject) const {
    constexpr const char* Rig = "Cameras/Chase";
    SceneObject& rig = *engine::Instantiate(engine::Content::Load<SceneObject>(Rig));
    rig.SetActive(true);
    auto* framing = rig.GetComponent<engine::CameraFraming>();
    auto* virtualCamera = rig.GetComponent<engine::VirtualCamera>();
    if (!framing || !virtualCamera) throw engine::ContentError(fmt::format("{}: not a framing camera", Rig));
    // The game pulls the camera back by the vehicle's own distance while it is driven.
    if (const auto* vehicle = subject.GetComponentInChildren<VehicleDummy>())
        framing->setDistance(framing->distance() + vehicle->addCameraDistance());
    // The cast is needed because setFollow takes a Transform that is not const, while the subject
    // is handed down as const.
    virtualCamera->setFollow(const_cast<engine::Transform*>(&subject.transform()));
    const engine::Shot shot = virtualCamera->Film(0);

    auto* camera = SceneObject::Create("ChaseCamera")->AddComponent<engine::Camera>();
    camera->transform().setPosition(shot.position);
    camera->transform().setRotation(shot.rotation);
    camera->setFieldOfView(shot.fieldOfView);
    const engine::IVec2 screen = engine::Screen::size();
    const engine::Bitmap picture = engine::Service<engine::Graphics>().Render(*camera, screen);
    // Worked out while the camera still exists, and in pixels of the same screen size as the
    // picture, so that the crop lines up.
    const engine::Vec2 target = camera->WorldToScreenPoint(subject.transform().position());
    engine::Destroy(&rig);
    engine::Destroy(&camera->object());
    engine::Bitmap cropped = CropAround(picture, _options.cell, target);
    // Nothing but the clear colour, and what lies off the screen.
    const engine::Color32 background = cropped.At(cropped.size().x / 2, 0);
    // One visible pixel of another colour than the bottom middle of the crop is enough to pass.
    if (std::ranges::all_of(cropped.pixels(),
                            [&](engine::Color32 pixel) { return pixel == background || pixel.a == 0; }))
        throw engine::ContentError(fmt::format("{}: nothing of it is in the chase camera's picture", subject.name()));
    return cropped;
}

void Studio::ShootScreen(const std::string& label) {
    auto& graphics = engine::Service<engine::Graphics>();
    // Drawing comes first, as both the counts in the label and the captured picture are those of
    // this frame.
    graphics.Draw();
    const auto [drawCalls, triangles] = graphics.stats();
    _cells.push_back({fmt::format("{}: {} calls, {} triangles", label, drawCalls, triangles), graphics.Capture()});
}

}  // namespace rollcall::view
