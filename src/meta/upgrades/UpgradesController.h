#pragma once

#include <string_view>

#include "engine/inject/Phases.h"
#include "gameplay/GCController.h"

namespace rollcall {

class AdsStarterController;
class DenominationUpgradeModel;
class GemMagnetUpgradeModel;
class SoftCurrencyController;
class UpgradePropertyModel;
class UpgradePropertyView;

// Ties the two upgrade buttons to their properties, and pays for each step.
class UpgradesController : public GCController, public engine::IDisposable {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;
    void Dispose() override;

    // A step that the balance does not cover is free: the button asks for it only after a video.
    void Upgrade(UpgradePropertyModel* model);
    void OnAdsStarted();
    std::string_view GetRVPlacementName(const UpgradePropertyModel* model) const;

    UpgradePropertyView* denominationUpgradePropertyView = nullptr;
    UpgradePropertyView* gemMagnetUpgradePropertyView = nullptr;
    DenominationUpgradeModel* denominationUpgradeModel = nullptr;
    GemMagnetUpgradeModel* gemMagnetUpgradeModel = nullptr;
    SoftCurrencyController* softCurrencyController = nullptr;
    AdsStarterController* adsStarterController = nullptr;

private:
    void Connect(UpgradePropertyView* view, UpgradePropertyModel* model);
};

}  // namespace rollcall
