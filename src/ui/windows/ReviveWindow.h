/*
 * Presents the revive offer by handing nearly everything on to an RVOfferPanel, and itself drives
 * only the timer text and the countdown image. The three click signals are the panel's own, so the
 * panel must be assigned before anyone asks for them.
 */
#pragma once

#include "engine/canvas/Image.h"
#include "framework/windows/GlassUIWindow.h"
#include "ui/offers/RVOfferPanel.h"

namespace rollcall {

// The offer of a second chance, with the clock that ReviveController runs.
class ReviveWindow : public GlassUIWindow, public IReviveWindow {
public:
    void Describe(engine::Fields& f) override;
    std::string id() const override;
    void Init() override;
    using GlassUIWindow::Hide;
    void Hide(float delay) override;

    RVOfferPanel* rvOfferPanel() const { return _rvOfferPanel; }
    TheSignal<>& rvClickSignal() override { return _rvOfferPanel->onRvClick; }
    TheSignal<>& continueClickSignal() override { return _rvOfferPanel->onContinueClick; }
    TheSignal<>& noThanksClickSignal() override { return _rvOfferPanel->onNoThanksClick; }
    void SwitchToContinue() override { _rvOfferPanel->SwitchToContinueAnimation(); }
    void SetTimer(float sec) override;
    void SetCountdown(float share) override { _imgCountdown->setFillAmount(share); }

private:
    // The sequence is left unused: the panel starts its own animation at once, and nothing in the
    // sequence waits for it.
    void ShowContent(engine::Sequence) override { _rvOfferPanel->AppearOfferAnimation(); }

    engine::Text* _txtTimer = nullptr;
    engine::Image* _imgCountdown = nullptr;
    RVOfferPanel* _rvOfferPanel = nullptr;
};

}  // namespace rollcall
