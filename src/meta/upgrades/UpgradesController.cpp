/*
 * Joins two upgrade buttons to their models: a click on a view reaches Upgrade with the model that
 * Connect captured, and the model takes the step if it can. Upgrade weighs the price against the
 * soft currency earned. Both views are validated again, without animation, once ads start.
 */
#include "meta/upgrades/UpgradesController.h"

#include "framework/ads/AdsStarterController.h"
#include "framework/currency/SoftCurrencyController.h"
#include "gameplay/GCStr.h"
#include "gameplay/player/UpgradeModels.h"
#include "meta/upgrades/UpgradePropertyView.h"

namespace rollcall {

void UpgradesController::Inject(engine::Injector& in) {
    GCController::Inject(in);
    // Both views have the same type, so the injector tells them apart by id.
    in.id(GCStr::Denomination, denominationUpgradePropertyView).id(GCStr::GemMagnet, gemMagnetUpgradePropertyView);
    in(denominationUpgradeModel, gemMagnetUpgradeModel, softCurrencyController).optional(adsStarterController);
}

void UpgradesController::Construct() {
    Connect(denominationUpgradePropertyView, denominationUpgradeModel);
    Connect(gemMagnetUpgradePropertyView, gemMagnetUpgradeModel);
    // The signal matters only while ads have yet to start, and the ads controller may be absent
    // altogether.
    if (adsStarterController && !adsStarterController->isStarted()) {
        adsStarterController->onStart.On(this, &UpgradesController::OnAdsStarted);
    }
}

void UpgradesController::Dispose() {
    if (adsStarterController) adsStarterController->onStart.Off(this, &UpgradesController::OnAdsStarted);
}

void UpgradesController::Connect(UpgradePropertyView* view, UpgradePropertyModel* model) {
    view->onClick.On([this, model] { Upgrade(model); });
    view->SetModel(model);
}

void UpgradesController::Upgrade(UpgradePropertyModel* model) {
    if (model->isMaxLevel()) return;
    // With 80 earned and a price of 100, paid is false and a successful step leaves the balance
    // alone.
    const bool paid = model->price <= softCurrencyController->earned();
    if (model->TryUpgrade() && paid) softCurrencyController->Use(static_cast<int>(model->price));
}

void UpgradesController::OnAdsStarted() {
    denominationUpgradePropertyView->Validate(false);
    gemMagnetUpgradePropertyView->Validate(false);
}

// Matched by the model's address; a model other than the two injected ones gives an empty name.
std::string_view UpgradesController::GetRVPlacementName(const UpgradePropertyModel* model) const {
    if (model == gemMagnetUpgradeModel) return "Booster_Magnet";
    if (model == denominationUpgradeModel) return "Booster_Diamonds";
    return {};
}

}  // namespace rollcall
