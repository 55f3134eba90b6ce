/*
 * Hands this program's window, offer, settings, level and widget classes to the type registry in
 * one call, grouped by kind. The order of the groups carries no meaning here, since no call uses
 * the result of another.
 */
#include "ui/UITypes.h"

#include "ui/ads/FakeAds.h"
#include "ui/offers/SoftCurrencyLevelCompletePanel.h"
#include "ui/settings/GameInfoWindow.h"
#include "ui/settings/UserSettingsDialog.h"
#include "ui/settings/UserSettingsView.h"
#include "ui/widgets/EmojiIcon.h"
#include "ui/widgets/FeverView.h"
#include "ui/widgets/HintView.h"
#include "ui/widgets/JoystickViews.h"
#include "ui/widgets/LevelDisplays.h"
#include "ui/widgets/LevelTimer.h"
#include "ui/windows/BasicBonusLevelWindow.h"
#include "ui/windows/GameplayMenuWindow.h"
#include "ui/windows/LevelFailWindow.h"
#include "ui/windows/LevelStartWindow.h"
#include "ui/windows/ReviveWindow.h"

namespace rollcall {

void RegisterUITypes(engine::TypeRegistry& types) {
    // LevelWinWindow has no include of its own; its definition arrives through one of the headers
    // above, so removing an include that looks unused can break this list.
    types.Add<LevelStartWindow, GameplayMenuWindow, LevelWinWindow, LevelFailWindow, ReviveWindow,
              BasicBonusLevelWindow>();
    // The two RV panels and the multiplier bar arrive in the same indirect way.
    types.Add<RVOfferPanel, RVOfferWithMultiplierPanel, RVOfferMultiplierBar, SoftCurrencyLevelCompletePanel>();
    types.Add<SwitchButton, UserSettingsDialog, UserSettingsView, GameInfoWindow>();
    types.Add<LevelDisplay, LevelNameDisplay, LevelTimer, EnableFromLevel>();
    types.Add<HintView, DeactivateHintViewOnState, DeactivateHintViewOnStateWithDrag>();
    types.Add<JoystickView, FixedJoystickView, EmojiIcon, FeverView, CrossPromoView>();
    types.Add<FakeAd, FakeInterstitial, FakeRV>();
}

}  // namespace rollcall
