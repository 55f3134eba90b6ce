#pragma once

#include <vector>

#include "gameplay/GCController.h"

namespace rollcall {

class CharacterColorRouletteModel;

// Draws colours from a shuffled bag, so that they do not repeat, and paints the characters with the chosen one.
class CharacterColorRouletteController : public GCController {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    int GetNewIndex();
    void ValidateColor();

    CharacterColorRouletteModel* model = nullptr;

private:
    void Shuffle();

    std::vector<int> _indexes;
    size_t _randomIndex = 0;
};

}  // namespace rollcall
