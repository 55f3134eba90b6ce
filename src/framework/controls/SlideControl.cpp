/*
 * Measures how far a finger has moved since the last tick, applies a gain that depends on its
 * speed, and adds the result to a running offset. Start subscribes to the pointer events and to a
 * tick stream; the events only set or clear the pointer, and Tick does all the measuring. Settings
 * must be assigned before Start, since Tick reads them unchecked.
 */
#include "framework/controls/SlideControl.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/inject/Injector.h"
#include "engine/render/Camera.h"
#include "engine/streams/Stream.h"
#include "engine/streams/Streams.h"
#include "framework/base/Controllers.h"
#include "framework/base/UpdateMethod.h"
#include "framework/settings/Settings.h"
#include "tools/input/EventCatcher.h"
#include "tools/math/NumberExtensions.h"

namespace rollcall {
namespace {

// None is reported as an error but still gets a stream, the one for every frame.
engine::Stream<> TicksOf(UpdateMethod method) {
    if (method == UpdateMethod::PerFrameLate) return engine::Streams::EveryLateFrame();
    if (method == UpdateMethod::PerPhysicsStep) return engine::Streams::EveryPhysicsStep();
    if (method == UpdateMethod::None) engine::Log::Error("Can't be used here. Default selected.");
    return engine::Streams::EveryFrame();
}

float TickSeconds() {
    return engine::Time::inPhysicsStep() ? engine::Time::deltaTime() : engine::Time::smoothDeltaTime();
}

// The finger is read once a frame, and a frame holds any number of physics steps. Each step takes only its own share
// of the way that is left, so an even drag gives even deltas at any frame rate.
float TickShare() {
    // If the lag runs 2, 1, 0 over three steps, they take 1/3, 1/2 and all of what is left, which
    // is a third of the whole each.
    return engine::Time::inPhysicsStep() ? 1 / (1 + engine::Time::stepLag()) : 1;
}

}  // namespace

void SlideControlSettings::Settings::Describe(engine::Fields& f) {
    f.required("id", id)("sensitivityDeltaInput", sensitivityDeltaInput)("sensitivityDeltaOutput",
                                                                         sensitivityDeltaOutput);
    f("clampOffset", clampOffset)("offsetMinMax", offsetMinMax);
}

void SlideControlSettings::Describe(engine::Fields& f) {
    f("settings", settings);
}

// The result points into the vector, so it is valid only while the vector is unchanged. Of several
// equal ids the first is found, and of none, null.
const SlideControlSettings::Settings* SlideControlSettings::GetById(std::string_view id) const {
    const auto found = std::ranges::find(settings, id, &Settings::id);
    return found == settings.end() ? nullptr : &*found;
}

void SlideControlController::Inject(engine::Injector& in) {
    ControllerInternal::Inject(in);
    in(eventCatcher, mainCamera);
}

// The check comes first, so a failed call leaves an earlier run going. Stop then keeps a second
// start from ticking twice. A finger already down is picked up at once, since its press won't be
// reported again. The offset carries over from the earlier run.
void SlideControlController::Start(UpdateMethod updateMethod) {
    if (!settings) throw std::logic_error("Settings can't be null. Assign before call Start.");
    Stop();
    _started = true;
    Release();
    if (const engine::PointerEventData* held = eventCatcher->GetPointer(0)) Follow(*held);
    eventCatcher->onDown.On(this, &SlideControlController::Follow);
    eventCatcher->onUp.On(this, &SlideControlController::Release);
    _ticks = TicksOf(updateMethod).UntilDestroyed(level()).Subscribe([this] { Tick(); });
}

void SlideControlController::Stop() {
    _started = false;
    _ticks.Dispose();
    eventCatcher->onDown.Off(this, &SlideControlController::Follow);
    eventCatcher->onUp.Off(this, &SlideControlController::Release);
}

// Starting from the new finger's own position keeps the jump between two touches from counting as
// movement.
void SlideControlController::Follow(const engine::PointerEventData& pointer) {
    _pointer = &pointer;
    _lastPosition = PointerPosition();
}

engine::Vec2 SlideControlController::PointerPosition() const {
    return engine::Vec2(engine::Camera::ScreenToViewportPoint({_pointer->position, 0}));
}

void SlideControlController::Tick() {
    constexpr float Decay = 10;
    if (!_pointer) {
        // In a step of 0.02 seconds the delta loses a fifth: 1, 0.8, 0.64. The offset stays as it
        // is.
        _delta = engine::Math::Lerp(_delta, 0.0f, TickSeconds() * Decay);
        return;
    }
    const engine::Vec2 moved = (PointerPosition() - _lastPosition) * TickShare();
    // Advances only by the part taken, so the rest is left for the following steps.
    _lastPosition += moved;
    const float raw = axis == Axis2D::X ? moved.x : moved.y;
    // The gain comes from the size alone, so both directions feel the same and raw supplies the
    // sign. With the default ranges, a linear remap of 0.5 gives a gain of 5.5 and a delta of
    // 2.75.
    _delta =
        raw * NumberExtensions::Remap(std::abs(raw), settings->sensitivityDeltaInput, settings->sensitivityDeltaOutput);
    _offset += _delta;
    // Limiting the stored sum means that a finger turning back takes effect at once, with no
    // excess to undo first.
    if (settings->clampOffset) _offset = NumberExtensions::Clamp(_offset, settings->offsetMinMax);
}

}  // namespace rollcall
