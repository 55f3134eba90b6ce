/*
 * Lets the player's vehicle set off an IOperate object by touching a sensor. Construct finds the
 * target and subscribes to the sensor, and the first contact that passes its filters runs Press,
 * which latches _pressed so that the button works once.
 */
#include "gameplay/items/Button.h"

#include "engine/assets/AssetRef.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/levels/Level.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/barriers/Gates.h"
#include "gameplay/player/PlayerView.h"
#include "signals/SignalHub.h"

namespace rollcall {

void Button::Describe(engine::Fields& f) {
    f.required("_button", _button).required("_sensor", _sensor)("_operateGO", _operateGO)("_pushVFX", _pushVFX);
}

void Button::Construct() {
    // An unset object and one without an IOperate end alike: an error is logged, nothing is
    // subscribed and the button stays dead.
    _operate = _operateGO ? _operateGO->GetComponent<IOperate>() : nullptr;
    if (!_operate) return engine::Log::Error("Operate Game Object doesn't have IOperate component");
    // The level blocks a press just when it is both finished and completed.
    engine::Contacts::TriggerEnter(_sensor->object())
        .TakeWhile([this](engine::Collider*) { return !_pressed && !(level()->finished() && level()->completed()); })
        .Where([](engine::Collider* other) { return other->GetComponentInParent<PlayerView>() != nullptr; })
        .Subscribe([this](engine::Collider*) { Press(); });
}

void Button::Press() {
    // Set before Operate, so that a contact during the calls below is already refused.
    _pressed = true;
    _operate->Operate();
    if (_pushVFX) _pushVFX->SetActive(true);
    engine::Tweens::MoveLocalY(*_button, -0.25f, 0.2f).WithId(&object());
    hub->Get<GCSgnl::GCLevelItemSignals::ButtonPress>().Dispatch();
}

}  // namespace rollcall
