#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "signals/TheSignal.h"

namespace rollcall {

class SwitchButton;
using TheSignalSwitchButton = TheSignal<SwitchButton*>;

// Turns the Button on its object into an on/off switch.
class SwitchButton : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    engine::Button* button() const { return GetComponent<engine::Button>(); }

    void Switch();
    // Shows the sprite that `on` calls for.
    void Validate() { on ? On() : Off(); }
    // These two change only the sprite.
    void On() { image->setSprite(spriteStateOn); }
    void Off() { image->setSprite(spriteStateOff); }

    // Hides the switch unless it is available; else sets it and reports every change.
    void SetUp(bool available, bool isOn, std::function<void(bool)> onSwitched);

    engine::Image* image = nullptr;
    engine::Sprite* spriteStateOn = nullptr;
    engine::Sprite* spriteStateOff = nullptr;
    bool on = true;
    TheSignalSwitchButton onChange;

private:
    void OnCreate() override;
};

}  // namespace rollcall
