/*
 * Reads and writes the saved colour index, wrapping it to the length of the settings' colour list
 * both ways.
 */
#include "meta/roulette/CharacterColorRouletteModel.h"

#include "engine/inject/Injector.h"
#include "gameplay/settings/CharacterSettings.h"
#include "tools/math/NumberExtensions.h"

namespace rollcall {

void CharacterColorRouletteModel::Inject(engine::Injector& in) {
    in(saveProperty);
}

int CharacterColorRouletteModel::colorCount() const {
    return static_cast<int>(CharacterSettings::def()->characterColors.size());
}

int CharacterColorRouletteModel::currIndex() const {
    // The list may have become shorter since the index was saved: with 8 colours, a saved 9 reads
    // as 1.
    return NumberExtensions::Repeat(saveProperty->value(), colorCount());
}

engine::Color CharacterColorRouletteModel::currColor() const {
    return CharacterSettings::def()->characterColors.at(currIndex());
}

void CharacterColorRouletteModel::SetIndex(int value) {
    saveProperty->setValue(NumberExtensions::Repeat(value, colorCount()));
}

}  // namespace rollcall
