#pragma once

#include "framework/base/CoreModel.h"
#include "framework/save/SaveProperty.h"

namespace rollcall {

class CharacterColorIndexSaveProperty : public SaveProperty<int> {
public:
    std::string key() const override { return "CharacterColorIndex"; }
    int defaultValue() const override { return 0; }
};

// Which of the settings' colours the characters wear.
class CharacterColorRouletteModel : public CoreModel {
public:
    void Inject(engine::Injector& in) override;

    int colorCount() const;
    // Always inside the list, whatever the save says.
    int currIndex() const;
    engine::Color currColor() const;
    void SetIndex(int value);

    CharacterColorIndexSaveProperty* saveProperty = nullptr;
};

}  // namespace rollcall
