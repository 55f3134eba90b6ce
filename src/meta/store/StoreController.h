#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Sprite.h"
#include "engine/inject/Phases.h"
#include "gameplay/GCController.h"

namespace rollcall {

class EventCatcher;
class FlyingBunchIconsAnimationPresenter;
class GiftDummyController;
class IButtonUiClickSfxPlayer;
class IHapticService;
class IUpgradeLevelUpSfxPlayer;
class OpenStoreButton;
class SoftCurrencyController;
class StoreVehicleButton;
class StoreWindow;
class UIWindowFactory;
class VehicleDummy;
class VehicleDummyController;
class VehiclesRecord;

// The store's rules: what is locked, and what buying, selecting, opening a gift and the gem video do.
class StoreController : public GCController, public engine::IDisposable {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;
    void Dispose() override;

    void OpenWindow();

    SoftCurrencyController* softCurrencyController = nullptr;
    VehicleDummyController* vehicleDummyController = nullptr;
    GiftDummyController* giftDummyController = nullptr;
    OpenStoreButton* openStoreButton = nullptr;
    UIWindowFactory* windowFactory = nullptr;
    FlyingBunchIconsAnimationPresenter* flyingBunchIconsAnimationPresenter = nullptr;
    EventCatcher* eventCatcher = nullptr;
    IButtonUiClickSfxPlayer* buttonUiClickSfxPlayer = nullptr;
    IUpgradeLevelUpSfxPlayer* levelUpSfxPlayer = nullptr;
    IHapticService* hapticService = nullptr;

private:
    void SetUpWindow(StoreWindow* window);
    void LetGoOfWindow();
    void ValidateWindow();
    void ValidateButton(StoreVehicleButton* button);
    void MarkPrice(StoreVehicleButton* button) const;
    std::string UnlockedBy(const VehicleDummy* dummy, int price) const;
    void HighlightButton(StoreVehicleButton* button);
    void ValidateBottomButtons();

    void OnBuyClick();
    void OnSelectClick();
    void OnOpenGiftClick();
    void OnAddGemsClick();
    void OnBackClick();
    void CelebrateNewVehicle();
    void SendGems();
    void PayGems(int amount);

    VehiclesRecord& record() const;
    VehicleDummy* highlightedDummy() const;
    bool IsLocked(const VehicleDummy* dummy) const;
    bool IsWrapped(const VehicleDummy* dummy) const;

    StoreWindow* _window = nullptr;
    bool _isOpening = false;
    std::vector<StoreVehicleButton*> _buttons;
    StoreVehicleButton* _highlightedButton = nullptr;
    // A vehicle was selected, and the ladder that this level built is out of date.
    bool _isDirt = false;
    // Earned by a video, but their icons have not landed yet.
    int _gemsInFlight = 0;
};

}  // namespace rollcall
