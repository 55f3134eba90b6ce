/*
 * Implements the touchable item that end games build on, with its label, colour and one-time hit.
 * Construct listens to the sensor; an accepted contact marks the item, disarms it, plays its
 * animation and then dispatches TouchMultiplier with the item itself. Subclasses change the test,
 * the animation or the way a value is shown.
 */
#include "finale/EndGameMultiplier.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/canvas/Text3D.h"
#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "framework/UISfxPlayers.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "signals/SignalHub.h"

namespace rollcall {

void EndGameMultiplier::Describe(engine::Fields& f) {
    f.required("_model", _model).required("_txtX", _txtX).required("_sensor", _sensor);
    f("_color", _color)("_x", _x)("_prefix", _prefix);
}

void EndGameMultiplier::Verify() {
    // Paint uses the renderer without a null check.
    if (!renderer()) throw engine::ContentError("its model shows nothing");
}

engine::Renderer* EndGameMultiplier::renderer() const {
    return _model->GetComponentInChildren<engine::Renderer>();
}

void EndGameMultiplier::Construct(SignalHub* hub) {
    _disposable = engine::Contacts::TriggerEnter(_sensor->object()).Subscribe([this, hub](engine::Collider* other) {
        if (!IsPass(other)) return;
        // The flag must be set before the dispatch, since listeners read touched() to tell the hit
        // item from the rest.
        _touched = true;
        MakeInert();
        AnimateTouch();
        hub->Get<GCSgnl::EndGameSignals::TouchMultiplier>().Dispatch(this);
    });
}

bool EndGameMultiplier::IsPass(const engine::Collider* col) const {
    auto* player = col->GetComponentInParent<PlayerView>();
    // Other colliders of the player do not count, and one without a PlayerView above it fails the
    // first test.
    return player && col == player->vehicleDummy()->ramSensor();
}

void EndGameMultiplier::AnimateTouch() {
    Flash(0.3f);
}

engine::Tween EndGameMultiplier::Flash(float seconds) {
    // The end colour is read at each step, so a SetColor during the flash changes where it lands.
    // The tween is returned so that callers can add an ease.
    return engine::Tweens::Value(0, 1, seconds,
                                 [this](float t) { Paint(engine::Math::Lerp(engine::Color::White(), _color, t)); })
        .LinkTo(this);
}

void EndGameMultiplier::ShrinkAway() {
    // InBack swells the model slightly before it shrinks to nothing.
    engine::Tweens::Scale(*_model, 0, 0.5f).WithEase(engine::Ease::InBack);
}

void EndGameMultiplier::SetX(float value) {
    _x = value;
    _txtX->setText(_prefix + FormatMultiplier(value));
}

void EndGameMultiplier::SetPrefix(std::string value) {
    _prefix = std::move(value);
    // SetX is virtual, so an override may replace the prefix again: a CounterMultiplier at 0.5
    // still shows "+0.5".
    SetX(_x);
}

void EndGameMultiplier::SetColor(engine::Color value) {
    _color = value;
    Paint(value);
}

void EndGameMultiplier::Paint(engine::Color color) const {
    renderer()->SetPropertyBlock(engine::PropertyBlock().SetColor(engine::BaseColorProperty, color));
}

std::string FormatMultiplier(float value) {
    // Seven significant digits hide float noise and drop trailing zeros: 1.1f prints as 1.1 and 2
    // as 2. From ten million up it switches to exponent form.
    return fmt::format("{:.7g}", value);
}

void ShufflePlaces(const std::vector<engine::Transform*>& objects) {
    std::vector<engine::Vec3> places;
    places.reserve(objects.size());
    // Positions are copied out before any is written, so each place is dealt exactly once. They
    // are local, so the objects should share a parent.
    for (const engine::Transform* object : objects) places.push_back(object->localPosition());
    engine::Random::Shuffle(places);
    for (size_t i = 0; i < objects.size(); ++i) objects[i]->setLocalPosition(places[i]);
}

}  // namespace rollcall
