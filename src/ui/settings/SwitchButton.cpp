/*
 * Flips the state on each click, then updates the sprite, then tells the listeners, who therefore
 * see the new state.
 */
#include "ui/settings/SwitchButton.h"

#include "engine/assets/Fields.h"
#include "engine/render/Texture.h"

namespace rollcall {

void SwitchButton::Describe(engine::Fields& f) {
    f.required("image", image)
        .required("spriteStateOn", spriteStateOn)
        .required("spriteStateOff", spriteStateOff)("on", on);
}

void SwitchButton::OnCreate() {
    button()->onClick.AddListener([this] { Switch(); });
}

void SwitchButton::Switch() {
    on = !on;
    Validate();
    onChange.Dispatch(this);
}

// Setting the start value dispatches nothing. Each call on an available switch adds another
// handler, so a second call would report every change twice.
void SwitchButton::SetUp(bool available, bool isOn, std::function<void(bool)> onSwitched) {
    object().SetActive(available);
    if (!available) return;
    on = isOn;
    Validate();
    onChange.On([this, report = std::move(onSwitched)] { report(on); });
}

}  // namespace rollcall
