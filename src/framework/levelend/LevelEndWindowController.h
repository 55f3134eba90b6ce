#pragma once

#include <string_view>

#include "framework/base/Controllers.h"

namespace rollcall {

class BonusLevelsModel;
class UIWindowFactory;

// Opens the win or fail window, and turns its click into the next level or another try.
class LevelEndWindowController : public ControllerInternal<> {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    UIWindowFactory* factory = nullptr;
    BonusLevelsModel* bonusLevelsModel = nullptr;

private:
    void OnWin();
    void OnFail();
    void Open(std::string_view id, float delay, void (Level::*onClick)());
};

}  // namespace rollcall
