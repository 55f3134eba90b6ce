/*
 * Deals colour indexes from a shuffled list and writes the worn colour to the character material.
 * GetNewIndex only picks: the caller must store the index in the model before the next draw,
 * because Shuffle reads the worn colour from there.
 */
#include "meta/roulette/CharacterColorRouletteController.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "gameplay/settings/GameSettings.h"
#include "meta/roulette/CharacterColorRouletteModel.h"

namespace rollcall {

void CharacterColorRouletteController::Inject(engine::Injector& in) {
    GCController::Inject(in);
    in(model);
}

void CharacterColorRouletteController::Construct() {
    _indexes.resize(model->colorCount());
    std::iota(_indexes.begin(), _indexes.end(), 0);
    Shuffle();
}

// The colour that is worn comes last.
void CharacterColorRouletteController::Shuffle() {
    engine::Random::Shuffle(_indexes);
    if (const auto worn = std::ranges::find(_indexes, model->currIndex()); worn != _indexes.end())
        std::swap(*worn, _indexes.back());
}

int CharacterColorRouletteController::GetNewIndex() {
    // With 8 colours, reaching 8 reshuffles and deals entry 0, which is not the worn colour
    // because Shuffle has put that at the back. The list must hold at least one colour.
    if (++_randomIndex >= _indexes.size()) {
        Shuffle();
        _randomIndex = 0;
    }
    return _indexes[_randomIndex];
}

void CharacterColorRouletteController::ValidateColor() {
    MaterialSettings::def()->characterMaterial->SetColor(engine::BaseColorProperty, model->currColor());
}

}  // namespace rollcall
