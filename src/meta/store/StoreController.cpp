/*
 * Runs the vehicle store: it opens the window on request, draws its cells, and carries out buying,
 * selecting, opening gifts and earning gems. Most actions work on _highlightedButton, which
 * HighlightButton sets. After a change of ownership or selection, ValidateWindow must run before
 * ValidateBottomButtons, which reads the locked and selected states that the first one sets on the
 * cells. _window is null while no store is up, and LetGoOfWindow is where it is cleared.
 */
#include "meta/store/StoreController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "framework/QJSgnl.h"
#include "framework/UISfxPlayers.h"
#include "framework/currency/FlyingBunchIconsAnimation.h"
#include "framework/currency/SoftCurrencyController.h"
#include "framework/levels/Level.h"
#include "framework/modules/IHapticService.h"
#include "framework/windows/UIWindowFactory.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/ladder/VehicleDummyController.h"
#include "gameplay/ladder/VehicleMode.h"
#include "gameplay/ladder/VehiclesSaveData.h"
#include "gameplay/settings/GameSettings.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "hostsdk/QKVQManager.h"
#include "meta/common/RewardVideo.h"
#include "meta/gifts/GiftDummyController.h"
#include "meta/store/OpenStoreButton.h"
#include "meta/store/StoreVehicleButton.h"
#include "meta/store/StoreWindow.h"
#include "tools/input/EventCatcher.h"
#include "tools/text/TextFormatter.h"

namespace rollcall {

void StoreController::Inject(engine::Injector& in) {
    GCController::Inject(in);
    in(softCurrencyController, vehicleDummyController, giftDummyController, openStoreButton, windowFactory,
       flyingBunchIconsAnimationPresenter, eventCatcher);
    in.optional(buttonUiClickSfxPlayer, levelUpSfxPlayer, hapticService);
}

void StoreController::Construct() {
    openStoreButton->onClick.On([this] {
        OpenWindow();
        PlayClick(buttonUiClickSfxPlayer);
    });
    if (record().IsHasAnyNewVehicle()) openStoreButton->Shake();
    // The signal also comes for other windows, so the handler compares pointers. Letting go at the
    // start of the hide pays gems still in flight without waiting for the window to disappear.
    hub->Get<QJSgnl::IUIWindowSignals::HideStart>().On([this](IUIWindow* window) {
        if (window == _window) LetGoOfWindow();
    });
    hub->Get<GCSgnl::StoreWindow::ClickButtonVehicle>().On([this](StoreVehicleButton* button) {
        PlayClick(buttonUiClickSfxPlayer);
        HighlightButton(button);
    });
}

void StoreController::Dispose() {
    LetGoOfWindow();
}

// The flying icons go with the window, and those that will never land still pay.
void StoreController::LetGoOfWindow() {
    // Cleared first, so that PayGems leaves the text of the departing window alone. A second call,
    // as from Dispose after a hide, finds no blocker to erase and no gems to pay.
    _window = nullptr;
    std::erase(eventCatcher->blockers, this);
    PayGems(_gemsInFlight);
}

void StoreController::OpenWindow() {
    // _window stays null until the factory calls back, so _isOpening is what stops a second click
    // in between from asking for another window.
    if (_window || _isOpening) return;
    _isOpening = true;
    // A touch on the track would start the level beneath the store, which takes a few frames to come up.
    eventCatcher->blockers.push_back(this);
    openStoreButton->StopShake();
    windowFactory->Create<StoreWindow>(StoreWindow::Id, [this](StoreWindow* window) { SetUpWindow(window); });
}

void StoreController::SetUpWindow(StoreWindow* window) {
    _isOpening = false;
    _window = window;
    _window->Show();
    _window->ValidateAddGemsText();
    _window->_btnRVOpenGift->onClick.AddListener([this] { OnOpenGiftClick(); });
    _window->_btnRVAddGems->onClick.AddListener([this] { OnAddGemsClick(); });
    _window->_btnSelect->onClick.AddListener([this] { OnSelectClick(); });
    _window->_btnBuy->onClick.AddListener([this] { OnBuyClick(); });
    _window->_btnBack->onClick.AddListener([this] { OnBackClick(); });

    // These pointers belong to the cells of this window, so those from an earlier one must go
    // before the new rows are added.
    _buttons.clear();
    for (const StoreVehicleRow* row : _window->rows)
        _buttons.insert(_buttons.end(), row->buttons.begin(), row->buttons.end());
    // Has to precede the highlight, which ends in ValidateBottomButtons and so needs the cells'
    // locked and selected states.
    ValidateWindow();
    // The lowest vehicle there is; a rung without a main vehicle shows a locked cell first.
    HighlightButton(*std::ranges::find_if(
        _buttons, [](const StoreVehicleButton* button) { return button->vehicleInfo().dummy != nullptr; }));
}

void StoreController::ValidateWindow() {
    if (!_window) return;
    for (const StoreVehicleRow* row : _window->rows) {
        const std::string selectedId = vehicleDummyController->GetSelectedDummyIdForMode(row->mode);
        for (StoreVehicleButton* button : row->buttons) {
            ValidateButton(button);
            // The test for locked comes first because a cell without a vehicle is always locked,
            // which keeps the null dummy from being read.
            button->SetSelected(!button->locked() && button->vehicleInfo().dummy->id() == selectedId);
        }
    }
}

// Puts a cell in one of three looks: locked, gift-wrapped or plainly open. Only the last shows the
// vehicle's icon. MarkPrice comes at the end because it reads the locked state set here.
void StoreController::ValidateButton(StoreVehicleButton* button) {
    const VehicleMode::VehicleInfo& info = button->vehicleInfo();
    const bool open = !IsLocked(info.dummy);
    const bool wrapped = open && IsWrapped(info.dummy);
    button->SetGift(wrapped);
    button->SetIcon(open && !wrapped ? info.icon : nullptr);
    button->SetLocked(!open);
    button->SetNew(open && record().IsNewVehicle(info.dummy->id()));
    if (!open) button->SetLockedLook(giftDummyController->IsDummyGift(info.dummy), UnlockedBy(info.dummy, info.price));
    MarkPrice(button);
}

// Whatever the player owns or cannot have yet has no tag.
void StoreController::MarkPrice(StoreVehicleButton* button) const {
    const VehicleMode::VehicleInfo& info = button->vehicleInfo();
    const bool forSale = !button->locked() && info.price > 0 && !vehicleDummyController->IsDummyBought(info.dummy);
    // A price of 0 stands for no tag. With 300 earned, a vehicle at 300 counts as affordable and
    // one at 301 does not.
    button->SetPrice(forSale ? info.price : 0, softCurrencyController->earned() >= info.price);
}

// The level whose win brings a locked vehicle: on sale when it has a price, else to drive.
std::string StoreController::UnlockedBy(const VehicleDummy* dummy, int price) const {
    if (!dummy) return {};
    if (giftDummyController->IsDummyGift(dummy)) return "礼物";
    const VehicleMode* mode = vehicleDummyController->GetModeByDummy(dummy);
    // A vehicle can be opened itself and still be locked because its mode's main vehicle is not.
    // The level to name is then the one that opens the main vehicle.
    const VehicleDummy* opener = vehicleDummyController->IsDummyOpened(dummy) && mode ? mode->main.dummy : dummy;
    const int last = vehicleDummyController->levelsCollection->GetLevelIndexesForDummyToOpen(opener).last;
    // A negative index means that no level opens the vehicle, so the cell gets no text. Indexes
    // start at 0, so a last of 4 is shown as level 5.
    if (last < 0) return {};
    return price > 0 ? fmt::format("通关第{}关开售", last + 1) : fmt::format("通关第{}关解锁", last + 1);
}

// The cell must hold a vehicle, since its id is read here. _highlightedButton is set first because
// highlightedDummy and ValidateBottomButtons both work from it.
void StoreController::HighlightButton(StoreVehicleButton* button) {
    _highlightedButton = button;
    for (StoreVehicleButton* other : _buttons) {
        if (other != button) other->SetHighlighted(false, false);
    }
    button->SetHighlighted(true, true);
    record().RemoveNewVehicle(highlightedDummy()->id());
    ValidateBottomButtons();
}

void StoreController::ValidateBottomButtons() {
    if (!_window) return;
    QKVQManager* host = QKVQManager::instance();
    const VehicleMode::VehicleInfo& info = _highlightedButton->vehicleInfo();
    // At most one of Buy, Select and the gift video is shown. An unbought vehicle with a price
    // gets Buy even if it is a gift; otherwise a wrapped gift gets the video, and anything else
    // gets Select. A wrapped gift with no video ready shows none of them.
    const bool forSale = info.price > 0 && !vehicleDummyController->IsDummyBought(info.dummy);
    const bool wrapped = !forSale && IsWrapped(info.dummy);

    _window->_txtName->setText(wrapped ? "???" : std::string(host->GetCarName(info.dummy->id())));
    _window->_txtPrice->setText(TextFormatter::ToIdleFormat(info.price));
    _window->_btnBuy->object().SetActive(forSale);
    _window->_btnBuy->setInteractable(softCurrencyController->earned() >= info.price);
    _window->_btnSelect->object().SetActive(!forSale && !wrapped);
    // The vehicle already in use cannot be selected again.
    _window->_btnSelect->setInteractable(!_highlightedButton->selected());
    _window->_btnRVOpenGift->object().SetActive(wrapped && host->CheckAdReady(StoreWindow::OpenGiftVideo));
    // A tag turns green only when Buy does.
    for (StoreVehicleButton* button : _buttons) MarkPrice(button);
}

// Buy responds only while the earned gems cover the price. Payment and ownership are both settled
// before the redraw, so the other price tags are compared with the reduced balance.
void StoreController::OnBuyClick() {
    softCurrencyController->Use(_highlightedButton->vehicleInfo().price);
    vehicleDummyController->SetBoughtDummy(highlightedDummy());
    CelebrateNewVehicle();
}

void StoreController::OnSelectClick() {
    // Makes OnBackClick restart the level instead of just hiding the window. Buying or opening a
    // gift does not set this.
    _isDirt = true;
    vehicleDummyController->SetSelectedDummy(highlightedDummy());
    ValidateWindow();
    ValidateBottomButtons();
    PlayClick(buttonUiClickSfxPlayer);
    if (hapticService) hapticService->LightImpact();
}

void StoreController::OnOpenGiftClick() {
    // The vehicle is captured at the click, so moving the highlight before the video ends does not
    // change which gift is opened.
    WatchVideo(*openStoreButton, StoreWindow::OpenGiftVideo, [this, gift = highlightedDummy()] {
        giftDummyController->SetGiftOpened(gift);
        CelebrateNewVehicle();
    });
}

void StoreController::OnAddGemsClick() {
    WatchVideo(*openStoreButton, StoreWindow::AddGemsVideo, [this] { SendGems(); });
}

void StoreController::OnBackClick() {
    if (_isDirt) {
        level()->Restart();
    } else {
        _window->Hide();
    }
    PlayClick(buttonUiClickSfxPlayer);
    // Leaving the store counts every new vehicle as seen, including those that were never
    // highlighted.
    record().ClearNewVehicles();
}

// Expects the purchase or opened gift to be recorded already, since both redraws read ownership
// afresh.
void StoreController::CelebrateNewVehicle() {
    _highlightedButton->PlayVFX();
    ValidateWindow();
    ValidateBottomButtons();
    if (levelUpSfxPlayer) levelUpSfxPlayer->PlayUpgradeLevelUp();
    if (hapticService) hapticService->Success();
}

void StoreController::SendGems() {
    // Read before the count goes up, so the new count cannot affect the reward for the video just
    // watched.
    const int amount = StoreWindow::GetGemNum();
    StoreWindow::SetGemCount(StoreWindow::GetGemCount() + 1);
    // Counted before the icons start, so LetGoOfWindow can pay the amount if the window closes
    // before they land.
    _gemsInFlight += amount;
    // The video can end after the window has gone, and then there is nowhere for icons to fly, so
    // the gems are paid at once.
    if (!_window) return PayGems(amount);

    auto icons = flyingBunchIconsAnimationPresenter->Spawn("Gems", engine::Random::Range(10, 16),
                                                           _window->_flyingIconsAnimationStartPoint->position(),
                                                           _window->_flyingIconsAnimationEndPoint->position());
    icons->onChange.On([this, amount](unsigned code) {
        if (code == FlyingBunchIconsAnimationModel::Complete) PayGems(amount);
    });
    ValidateBottomButtons();
    PlayClick(buttonUiClickSfxPlayer);
    if (hapticService) hapticService->Success();
}

void StoreController::PayGems(int amount) {
    // Nothing is owed once LetGoOfWindow has paid the rest, so a bunch that reports afterwards
    // adds nothing. With two bunches of 50, the first landing takes 100 to 50, and closing the
    // window then pays the other 50.
    if (_gemsInFlight == 0) return;
    _gemsInFlight -= amount;
    softCurrencyController->AddToEarned(amount);
    if (!_window) return;
    _window->ValidateAddGemsText();
}

// Gives the save's own record by reference, so removing a new mark through it changes the saved
// value, not a copy.
VehiclesRecord& StoreController::record() const {
    return vehicleDummyController->vehiclesSaveData->value();
}

VehicleDummy* StoreController::highlightedDummy() const {
    return _highlightedButton->vehicleInfo().dummy;
}

// Open takes three things: the vehicle itself is opened, its mode's main vehicle is open, and, for
// a gift, the gift may be opened. A cell without a vehicle counts as locked.
bool StoreController::IsLocked(const VehicleDummy* dummy) const {
    if (!dummy || !vehicleDummyController->IsDummyOpened(dummy) || !vehicleDummyController->IsMainForDummyOpen(dummy))
        return true;
    return giftDummyController->IsDummyGift(dummy) && !giftDummyController->CanBeGiftOpened(dummy);
}

// Also true for a gift that is still locked, which is why ValidateButton asks for an open vehicle
// as well.
bool StoreController::IsWrapped(const VehicleDummy* dummy) const {
    return giftDummyController->IsDummyGift(dummy) && !giftDummyController->IsGiftOpened(dummy);
}

}  // namespace rollcall
