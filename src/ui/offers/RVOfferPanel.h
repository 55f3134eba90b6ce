#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/tween/Sequence.h"
#include "signals/TheSignal.h"

namespace rollcall {

class IButtonUiClickSfxPlayer;
class LevelManager;

// Where an offer stands, which decides its ads.
enum class PanelType { None, WinPanel, FailPanel, GiftPanel, BounusPanel, StartBounusPanel };
constexpr std::string_view EnumNames(PanelType) {
    return "None WinPanel FailPanel GiftPanel BounusPanel StartBounusPanel";
}

// The three buttons of every reward for a video: watch, continue and no thanks. Its owner calls Init.
// Past the level `_disableNoThanksDelayAfterLevel`, if that is above 0, no thanks comes without its delay.
class RVOfferPanel : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;

    virtual void Init();
    // Both add to the sequence, or to a new one, and make it ignore the time scale.
    virtual engine::Sequence AppearOfferAnimation(engine::Sequence sequence = {});
    virtual engine::Sequence AppearContinueAnimation(engine::Sequence sequence = {});
    void SwitchToContinueAnimation();
    void SetInteractableRVButton(bool value) { _btnRV->setInteractable(value); }

    engine::Text* txtRVTop() const { return _txtRVTop; }
    engine::Text* txtRVBottom() const { return _txtRVBottom; }
    engine::Text* txtContinue() const { return _txtContinue; }

    // The video has been watched. It fires at most once.
    TheSignal<> onRvClick;
    TheSignal<> onContinueClick;
    TheSignal<> onNoThanksClick;

    PanelType panelType = PanelType::None;
    LevelManager* levelManager = nullptr;
    IButtonUiClickSfxPlayer* buttonUiClickSfxPlayer = nullptr;

protected:
    void OnEnable() override;
    void RequestInterstitial(const std::string& title, bool automatic) const;
    engine::Sequence OwnSequence(const engine::Sequence& given);

    engine::Button* _btnRV = nullptr;

private:
    struct Ads {
        std::string video, onNoThanks, onAppear;
    };

    Ads ads() const;
    float noThanksDelay() const;
    void OnRV();
    void OnContinue();
    void OnNoThanks();

    engine::Text* _txtRVTop = nullptr;
    engine::Text* _txtRVBottom = nullptr;
    engine::Text* _txtContinue = nullptr;
    engine::Button* _btnContinue = nullptr;
    engine::Button* _btnNoThanks = nullptr;
    int _disableNoThanksDelayAfterLevel = -1;
    bool _rewarded = false;
};

}  // namespace rollcall
