/*
 * Binds the framework's config properties in a container and then hands them to the one set that
 * exposes them. BindProperties runs first, while the root container is being filled, and Inject
 * later fetches the same ten types into the set's pointers.
 */
#include "framework/config/QJGameConfigs.h"

#include "engine/inject/Container.h"
#include "engine/inject/Injector.h"

namespace rollcall {

void QJGameConfigs::BindProperties(engine::Container& container) {
    // OnlyInto limits each of these bindings to QJGameConfigs, so other classes reach a property
    // through the set instead of asking for it directly.
    container.Bind<InterstitialIntervalConfigProperty>().OnlyInto<QJGameConfigs>();
    container.Bind<InterstitialStartsFromLevelConfigProperty>().OnlyInto<QJGameConfigs>();
    container.Bind<InterstitialLevelEndConfigProperty>().OnlyInto<QJGameConfigs>();
    container.Bind<GameComplexityTunerEnableConfigProperty>().OnlyInto<QJGameConfigs>();
    container.Bind<LevelThemesStepConfigProperty>().OnlyInto<QJGameConfigs>();
    container.Bind<AvailableSoundsConfigProperty>().OnlyInto<QJGameConfigs>();
    container.Bind<SeasonsProgressDisplayEnableConfigProperty>().OnlyInto<QJGameConfigs>();
    container.Bind<BonusLevelsEnableConfigProperty>().OnlyInto<QJGameConfigs>();
    container.Bind<BonusLevelsPlayThroughRvConfigProperty>().OnlyInto<QJGameConfigs>();
    container.Bind<TimeoutStartScreenIdleInterstitialConfigProperty>().OnlyInto<QJGameConfigs>();
}

void QJGameConfigs::Inject(engine::Injector& in) {
    // The injector goes by the pointer types, so a property added here needs a binding above as
    // well.
    in(interstitialInterval, interstitialStartsFromLevel, interstitialLevelEnd, gameComplexityTunerEnable,
       levelThemesStep, availableSounds, seasonsProgressDisplayEnable, bonusLevelsEnable, bonusLevelsPlayThroughRv,
       timeoutStartScreenIdleInterstitial);
}

}  // namespace rollcall
