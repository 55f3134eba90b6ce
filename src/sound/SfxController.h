#pragma once

#include "engine/inject/Phases.h"
#include "gameplay/GCController.h"
#include "sound/SfxSettings.h"

namespace rollcall {

class SoundsEnabledSaveProperty;

// The base of the controllers that make sound: it knows the event paths and the player's sound switch.
class SfxController : public GCController, public engine::IInitializable {
public:
    void Inject(engine::Injector& in) override;
    void Initialize() override {}

    SoundsEnabledSaveProperty* soundsEnabledSaveProperty = nullptr;

protected:
    bool enabled() const;
    static const SfxSettings& settings();
    // Does nothing while the switch is off.
    void PlayOneShot(const std::string& event) const;
};

}  // namespace rollcall
