#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/tween/Tween.h"
#include "framework/base/CoreView.h"

namespace rollcall {

// The wheel of eight colours, which a video spins. Sector i is centred 45 i + 22.5 degrees clockwise from the top.
class CharacterColorRouletteView : public CoreView {
public:
    static float GetAngle(int sector);

    void Describe(engine::Fields& f) override;

    // Turns to `angle`, clockwise, after that many full turns; with none it is there at once.
    engine::Tween Spin(float angle, int spins);
    engine::Tween Spin(int sector) { return Spin(GetAngle(sector), _spinsAmount); }
    void SetSector(int sector) { Spin(GetAngle(sector), 0); }
    void SetEnable(bool value) { _btn->setInteractable(value); }

    // The video has been watched.
    TheSignal<> onClick;

private:
    void OnEnable() override;
    void OnStart() override;

    engine::Button* _btn = nullptr;
    engine::Transform* _spin = nullptr;
    std::vector<engine::Image*> _sectors;
    float _durationPerSpin = 1;
    engine::Ease _spinEase = engine::Ease::OutQuint;
    int _spinsAmount = 0;
};

}  // namespace rollcall
