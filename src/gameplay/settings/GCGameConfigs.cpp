/*
 * Connects the game's switches to the set that holds them: BindProperties registers each property
 * type with the container, and Inject takes the same types into the set's pointers. The two lists
 * have to be kept in step.
 */
#include "gameplay/settings/GCGameConfigs.h"

#include "engine/inject/Container.h"
#include "engine/inject/Injector.h"
#include "framework/config/QJGameConfigs.h"

namespace rollcall {

void GCGameConfigs::BindProperties(engine::Container& container) {
    // Other classes reach a switch through GCGameConfigs, since the binding does not serve them
    // the property directly.
    container.Bind<VehicleDummiesUseAddVelocity2ConfigProperty>().OnlyInto<GCGameConfigs>();
    container.Bind<ShakeWhenTouchingBarrierConfigProperty>().OnlyInto<GCGameConfigs>();
    container.Bind<SlowMoWhenTouchingBarrierConfigProperty>().OnlyInto<GCGameConfigs>();
    container.Bind<ExcessCharacterToGemConfigProperty>().OnlyInto<GCGameConfigs>();
    container.Bind<GiftWindowFullscreenConfigProperty>().OnlyInto<GCGameConfigs>();
    container.Bind<AltLevelsWherePossibleConfigProperty>().OnlyInto<GCGameConfigs>();
    container.Bind<EnableEndGameVariantsConfigProperty>().OnlyInto<GCGameConfigs>();
    container.Bind<EnableVehicleSoundsConfigProperty>().OnlyInto<GCGameConfigs>();
}

void GCGameConfigs::Inject(engine::Injector& in) {
    // This override replaces the base's, so the framework's own part has to be called explicitly.
    QJGameConfigs::Inject(in);
    in(vehicleDummiesUseAddVelocity2, shakeWhenTouchingBarrier, slowMoWhenTouchingBarrier, excessCharacterToGem,
       giftWindowFullscreen, altLevelsWherePossible, enableEndGameVariants, enableVehicleSounds);
}

}  // namespace rollcall
