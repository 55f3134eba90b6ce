#pragma once

#include "framework/windows/UIWindow.h"
#include "meta/gifts/GiftPanelSections.h"
#include "ui/IHaveAppearAnimation.h"

namespace rollcall {

class GiftDummyController;
class IGiftOpenUISfxPlayer;
class LevelManager;
class RVOfferPanel;

// Shows the gift box after a win, and offers a video for one more step or, when it is full, for opening it.
class GiftWindow : public UIWindow, public IHaveAppearAnimation, public IHaveDisappearAnimation {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    std::string id() const override { return "Gift"; }
    void Init() override;
    engine::Sequence AppearAnimation(engine::Sequence sequence = {}) override;
    engine::Sequence DisappearAnimation(engine::Sequence sequence = {}) override;
    // These only log an error: the window comes and goes as part of the win window's sequence.
    void Show(float delay) override;
    void Hide(float delay) override;

    GiftDummyController* giftDummyController = nullptr;
    LevelManager* levelManager = nullptr;
    IGiftOpenUISfxPlayer* giftOpenUISfxPlayer = nullptr;

protected:
    virtual void OnContinueClick() {}

private:
    void InitOffer(RVOfferPanel* panel, void (GiftWindow::*onReward)());
    void AppendFilling(engine::Sequence sequence);
    void OnIncrement();
    void OnOpen();
    void HideOffers();
    bool isFull() const;

    bool _fullscreen = false;
    engine::Image* _overlay = nullptr;
    engine::CanvasGroup* _dialogGroup = nullptr;
    GiftPanelLoadingSection* _loadingSection = nullptr;
    GiftPanelOpeningSection* _openingSection = nullptr;
    RVOfferPanel* _incRVOfferPanel = nullptr;
    RVOfferPanel* _openRVOfferPanel = nullptr;
};

// The gift as a dialog over the win window.
class GiftWindowDialog : public GiftWindow {
private:
    void OnContinueClick() override { DisappearAnimation(); }
};

// The gift as the last screen before the next level.
class GiftWindowFullscreen : public GiftWindow {
public:
    TheSignal<> onContinueClick;

private:
    void OnContinueClick() override { onContinueClick.Dispatch(); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rollcall
