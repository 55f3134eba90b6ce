#pragma once

#include "framework/windows/UIDialogWindow.h"
#include "signals/TheSignal.h"

namespace rollcall {

// Asks whether to play the bonus level. BonusLevelsController listens for the answer; ui/ draws the question.
class BonusLevelWindow : public UIDialogWindow {
public:
    std::string id() const override;
    void Init() override;

    TheSignal<> onRvClick;
    TheSignal<> onPlayClick;
    TheSignal<> onCancelClick;
};

}  // namespace rollcall
