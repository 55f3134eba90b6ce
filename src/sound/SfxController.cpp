/*
 * Gives the sound controllers a one-shot player and access to the settings asset. The switch is
 * read again at each call, so a change counts from the next sound on. Inject has to come first,
 * because enabled() dereferences the property it fills.
 */
#include "sound/SfxController.h"

#include "engine/audio/Audio.h"
#include "engine/core/Error.h"
#include "framework/save/SaveProperties.h"
#include "gameplay/GCLevelFacade.h"

namespace rollcall {

void SfxController::Inject(engine::Injector& in) {
    GCController::Inject(in);
    in(soundsEnabledSaveProperty);
}

bool SfxController::enabled() const {
    return soundsEnabledSaveProperty->value();
}

// Throws when the asset is absent, so callers can use the reference without a null check.
const SfxSettings& SfxController::settings() {
    const SfxSettings* settings = SfxSettings::def();
    if (!settings) throw engine::ContentError("sounds are available, but there is no Settings/SfxSettings");
    return *settings;
}

void SfxController::PlayOneShot(const std::string& event) const {
    if (enabled()) engine::Audio::PlayOneShot(event);
}

}  // namespace rollcall
