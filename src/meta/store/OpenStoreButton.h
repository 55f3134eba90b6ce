#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "signals/TheSignal.h"

namespace rollcall {

// The button that opens the store; it shakes while a vehicle is new.
class OpenStoreButton : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    void Shake();
    void StopShake();

    TheSignal<> onClick;

private:
    void OnStart() override;

    engine::Button* _btn = nullptr;
    engine::Image* _imgStore = nullptr;
};

}  // namespace rollcall
