/*
 * Fills in level texts and switches objects by level number. Each component takes its data in
 * Inject and reads it once in OnStart, so later changes do not show.
 */
#include "ui/widgets/LevelDisplays.h"

#include <locale>

#include "engine/assets/Fields.h"
#include "framework/bonus/BonusLevelsController.h"
#include "framework/levels/Level.h"
#include "framework/save/SaveProperties.h"

namespace rollcall {

void LevelDisplay::Describe(engine::Fields& f) {
    f.required("_txtLevel", _txtLevel)("_prefix", _prefix);
}

void LevelDisplay::Inject(engine::Injector& in) {
    CoreView::Inject(in);
    // The controller is optional and may be null; OnStart hands it to ShownLevelNumber either way.
    in(levelNum).optional(bonusLevelsController);
}

void LevelDisplay::OnStart() {
    _txtLevel->setText(_prefix + std::to_string(ShownLevelNumber(bonusLevelsController, levelNum->number())));
}

void LevelNameDisplay::Describe(engine::Fields& f) {
    f.required("_txtLevelName", _txtLevelName)("_upperCase", _upperCase);
}

void LevelNameDisplay::Inject(engine::Injector& in) {
    CoreView::Inject(in);
    in(level);
}

void LevelNameDisplay::OnStart() {
    // Works on a copy, so the level's own name keeps its case.
    std::string text = level->levelName();
    if (_upperCase) {
        // The classic locale changes only the letters a to z, so the bytes of accented or other
        // non-ASCII UTF-8 letters pass through intact.
        for (char& letter : text) letter = std::toupper(letter, std::locale::classic());
    }
    _txtLevelName->setText(std::move(text));
}

void EnableFromLevel::Describe(engine::Fields& f) {
    f("_fromLevel", _fromLevel);
}

void EnableFromLevel::Inject(engine::Injector& in) {
    in(levelNum);
}

void EnableFromLevel::OnStart() {
    // The bound is inclusive: with `_fromLevel` at 5, level number 4 switches the object off and 5
    // leaves it on.
    object().SetActive(levelNum->number() >= _fromLevel);
}

}  // namespace rollcall
