/*
 * A video offer whose reward grows with a bar: it extends the plain offer's Init and both appear
 * animations, and keeps the amount that the bar multiplies.
 */
#pragma once

#include "ui/offers/RVOfferMultiplierBar.h"
#include "ui/offers/RVOfferPanel.h"

namespace rollcall {

class IHapticService;
class IMultiplierTickUISfxPlay;

// An offer whose video multiplies the level's gems by the factor at which the bar is stopped.
class RVOfferWithMultiplierPanel : public RVOfferPanel {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;

    void Init() override;
    engine::Sequence AppearOfferAnimation(engine::Sequence sequence = {}) override;
    engine::Sequence AppearContinueAnimation(engine::Sequence sequence = {}) override;

    RVOfferMultiplierBar* multiplierBar() const { return _multiplierBar; }
    // Takes effect at the next SetMultiplier; a text already shown is not redrawn.
    void SetCollectedSoftCurrency(int amount) { _collectedSC = amount; }
    void SetMultiplier(float x);

    // Both may stay null; SetMultiplier checks them before use.
    IMultiplierTickUISfxPlay* multiplierTickUISfxPlay = nullptr;
    IHapticService* hapticService = nullptr;

private:
    void OnEnable() override;
    std::string title() const;

    RVOfferMultiplierBar* _multiplierBar = nullptr;
    int _collectedSC = 0;
};

}  // namespace rollcall
