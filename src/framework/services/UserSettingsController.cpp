/*
 * Saves a switch whenever its signal arrives, but subscribes only to the switches on offer at the
 * time of construction. A signal for a switch that is not offered leaves the stored value alone
 * here.
 */
#include "framework/services/UserSettingsController.h"

#include "framework/QJSgnl.h"
#include "framework/config/QJGameConfigs.h"
#include "framework/modules/IHapticService.h"
#include "framework/save/SaveProperties.h"

namespace rollcall {

void UserSettingsController::Inject(engine::Injector& in) {
    ControllerInternal::Inject(in);
    in(hapticService, musicEnabledSaveProperty, soundsEnabledSaveProperty, hapticEnabledSaveProperty, gameConfigs);
}

void UserSettingsController::Construct() {
    using Signals = QJSgnl::UserSettingsSignals;
    const auto& offered = GameCoreSettings::def()->userSettings;

    if (offered.availableMusic) {
        hub->Get<Signals::SwitchMusic>().On([this](bool on) { musicEnabledSaveProperty->setValue(on); });
    }
    if (gameConfigs->availableSounds->value()) {
        hub->Get<Signals::SwitchSounds>().On([this](bool on) { soundsEnabledSaveProperty->setValue(on); });
    }
    if (offered.availableHaptic) {
        // Saving the property does not by itself reach the haptic service here, so it is told the
        // stored choice now and each new one later. Without this line nothing here would apply the
        // stored choice before the next signal.
        hapticService->setEnabled(hapticEnabledSaveProperty->value());
        hub->Get<Signals::SwitchHaptic>().On([this](bool on) {
            hapticEnabledSaveProperty->setValue(on);
            hapticService->setEnabled(on);
        });
    }
}

}  // namespace rollcall
