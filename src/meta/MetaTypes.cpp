/*
 * Enters the store, gift, unlock, upgrade, win and hint components in the engine's type registry,
 * grouped by feature. The Add calls name the types as template arguments, so a type added to a
 * list needs its header within reach here.
 */
#include "meta/MetaTypes.h"

#include "meta/gifts/GiftWindow.h"
#include "meta/hints/CompleteBar.h"
#include "meta/hints/ControlHint.h"
#include "meta/hints/TapHand.h"
#include "meta/hints/TouchInputRepeater.h"
#include "meta/roulette/CharacterColorRouletteView.h"
#include "meta/seasons/GCSeasonsStepView.h"
#include "meta/store/OpenStoreButton.h"
#include "meta/store/StoreVehicleButton.h"
#include "meta/store/StoreWindow.h"
#include "meta/unlocks/NewVehicleProgressPanel.h"
#include "meta/unlocks/VehicleProgress.h"
#include "meta/upgrades/UpgradePropertyView.h"
#include "meta/windows/GCLevelWinWindows.h"
#include "meta/windows/GameCoreGameplayMenuWindow.h"

namespace rollcall {

void RegisterMetaTypes(engine::TypeRegistry& types) {
    types.Add<OpenStoreButton, StoreWindow, StoreVehicleRow, StoreVehicleButton>();
    // GiftWindow itself is not registered, only the two named windows. The two panel sections have
    // no include of their own here; their declarations arrive through the headers above.
    types.Add<GiftWindowDialog, GiftWindowFullscreen, GiftPanelLoadingSection, GiftPanelOpeningSection>();
    types.Add<NewVehicleProgressPanel, VehicleProgress, GCSeasonsStepView>();
    types.Add<UpgradePropertyView, CharacterColorRouletteView>();
    types.Add<GCLevelWinWindow, GCBonusLevelWinWindow, GameCoreGameplayMenuWindow>();
    types.Add<ControlHint, TouchInputRepeater, TapHand, TapFastView, TapToAssembleView, CompleteBar>();
}

}  // namespace rollcall
