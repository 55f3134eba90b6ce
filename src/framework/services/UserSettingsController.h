#pragma once

#include "framework/base/Controllers.h"
#include "framework/levels/QJLevelFacade.h"

namespace rollcall {

class HapticEnabledSaveProperty;
class IHapticService;
class MusicEnabledSaveProperty;
class QJGameConfigs;
class SoundsEnabledSaveProperty;

// Stores those of the music, sound and vibration switches that the game offers.
class UserSettingsController : public ControllerInternal<> {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    IHapticService* hapticService = nullptr;
    MusicEnabledSaveProperty* musicEnabledSaveProperty = nullptr;
    SoundsEnabledSaveProperty* soundsEnabledSaveProperty = nullptr;
    HapticEnabledSaveProperty* hapticEnabledSaveProperty = nullptr;
    QJGameConfigs* gameConfigs = nullptr;
};

}  // namespace rollcall
