#pragma once

#include <vector>

#include "engine/canvas/Text.h"
#include "engine/tween/Sequence.h"
#include "signals/TheSignal.h"

namespace rollcall {

// A row of factors over which an arrow sweeps. `_arrowRange` holds the arrow's outermost anchored x, `_speed` is in
// radians a second, and the arrow and the sectors hang on the same point of the bar.
class RVOfferMultiplierBar : public engine::Component {
public:
    struct Sector {
        float x = 1;
        engine::RectTransform* rectTransform = nullptr;
        engine::Text* text = nullptr;

        void Describe(engine::Fields& f);
    };

    void Describe(engine::Fields& f) override;

    // The factor under the arrow.
    float x() const { return _selectedSector ? _selectedSector->x : 1; }
    void Play() { _playing = true; }
    void Stop() { _playing = false; }
    engine::Sequence PlaySelectAnimation(engine::Sequence sequence = {});

    TheSignalFloat onChange;

private:
    void OnStart() override;
    void OnFrame() override;
    void Select();

    engine::RectTransform* _rtArrow = nullptr;
    std::vector<Sector> _sectors;
    engine::Vec2 _arrowRange{};
    float _speed = 1;
    const Sector* _selectedSector = nullptr;
    float _time = 0;
    bool _playing = false;
};

}  // namespace rollcall
