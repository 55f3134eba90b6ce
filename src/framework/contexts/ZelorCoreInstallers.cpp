/*
 * Fills the containers that last as long as the app and binds the effect stack. The pre-project
 * installer supplies the config properties and the models that the root container holds; the
 * project installer adds the remote fetcher, save properties, version handling and ads. Settings
 * are read while binding, so switching a feature afterwards does not change what has been bound.
 */
#include "framework/contexts/ZelorCoreInstallers.h"

#include "engine/assets/Content.h"
#include "engine/assets/Fields.h"
#include "engine/core/Application.h"
#include "engine/inject/Injector.h"
#include "engine/scene/SceneObject.h"
#include "framework/QJStr.h"
#include "framework/ads/AdsController.h"
#include "framework/ads/AdsStarterController.h"
#include "framework/base/EngineEventProvider.h"
#include "framework/config/QJGameConfigs.h"
#include "framework/config/RemoteConfigValue.h"
#include "framework/config/RemoteConfigsAdaptController.h"
#include "framework/effects/SlowMotionController.h"
#include "framework/effects/VFXStack.h"
#include "framework/levels/BonusLevelsModel.h"
#include "framework/modules/debug/QJCustomConsoleCommandsController.h"
#include "framework/save/BonusLevelsSaveData.h"
#include "framework/save/ConfigPropertiesSaveData.h"
#include "framework/save/SaveProperties.h"
#include "framework/services/AppUpdateControllers.h"
#include "framework/settings/GameCoreSettings.h"
#include "tools/pools/ParticleSystemMemoryPoolItem.h"

namespace rollcall {

void ZelorCorePreProjectInstaller::InstallBindings() {
    // The adapter is bound only if the settings enable remote configs, while the model below is
    // bound regardless.
    if (GameCoreSettings::def()->remoteConfigs.enable) container().Bind<RemoteConfigsAdaptController>().AtOnce();
    container().Bind<BonusLevelsModel>();
}

// The BindGameConfigs template calls this after binding the game's own set, so the framework's
// properties and their save data come along with whichever subclass of QJGameConfigs the game
// picks.
void ZelorCorePreProjectInstaller::BindFrameworkConfigs() {
    QJGameConfigs::BindProperties(container());
    container().Bind<ConfigPropertiesSaveData>();
}

void ZelorCoreProjectInstaller::Describe(engine::Fields& f) {
    f("_targetFrameRate", _targetFrameRate);
}

void ZelorCoreProjectInstaller::Inject(engine::Injector& in) {
    in(gameConfigs);
}

void ZelorCoreProjectInstaller::InstallBindings() {
    // This applies to the whole application and not to the container. The rate is 60 unless the
    // described field changes it.
    engine::Application::setTargetFrameRate(_targetFrameRate);
    BindRemoteConfigService();
    BindAppVersion();
    container().Bind<SlowMotionController>();
    // The provider is a component and needs an object to sit on, so it is created here and bound
    // as a finished instance.
    container().BindInstance(
        engine::SceneObject::Create(QJStr::EngineEventProvider)->AddComponent<EngineEventProvider>());
    BindSaveProperties();
    // Read once, so that the starter and the controller below are either both bound or both left
    // out. The starter goes in first.
    const bool ads = GameCoreSettings::def()->ads.enabled();
    if (ads) BindAdsStarter();
    container().BindAtOnce<QJCustomConsoleCommandsController>();
    if (ads) container().BindAtOnce<AdsController>();
}

// Virtual, so that a game can bind another service. What it binds has to serve as the
// IRemoteConfigFetcher that the remote values ask for.
void ZelorCoreProjectInstaller::BindRemoteConfigService() {
    container().Bind<RemoteConfigFetcherEngineRC>().AtOnce();
}

void ZelorCoreProjectInstaller::BindAppVersion() {
    // The backup comes before the reset, so that it holds the progress as it was.
    container().BindAtOnce<LastRunAppVersionSaveProperty, LastRunAppVersionController, SavesBackupController>();
    if (GameCoreSettings::def()->levelsSettings.resetProgressOfLoopedLevels)
        container().BindAtOnce<ResetProgressOfLoopedLevelsController>();
}

void ZelorCoreProjectInstaller::BindSaveProperties() {
    // The scene installer tests the same switch before it binds the currency controller, so the
    // amount and its user come and go together.
    if (GameCoreSettings::def()->currency.enableSoftCurrency)
        container().Bind<SoftCurrencyAmountSaveProperty>().AtOnce();
    container().BindAtOnce<MusicEnabledSaveProperty, SoundsEnabledSaveProperty, HapticEnabledSaveProperty>();
    container().Bind<GameComplexityTunerBiasSaveProperty>();
    container().Bind<BonusLevelsSaveData>();
}

void ZelorCoreProjectInstaller::BindAdsStarter() {
    // Exactly one of the two starters is bound. ShowAdsRC accompanies the remote one alone, as it
    // holds the answer to whether ads may start.
    if (GameCoreSettings::def()->ads.startViaRemoteConfig) {
        BindShowAdsRC();
        container().BindAtOnce<AdsStarterViaRemoteConfigController>();
    } else {
        container().BindAtOnce<AdsStarterViaInitializeController>();
    }
}

// A separate virtual step, so that a game can supply its own value without touching the choice of
// starter.
void ZelorCoreProjectInstaller::BindShowAdsRC() {
    container().BindAtOnce<ShowAdsRC>();
}

void ZelorCoreVFXStackInstaller::Describe(engine::Fields& f) {
    f("_bindAllFromResources", _bindAllFromResources);
}

void ZelorCoreVFXStackInstaller::InstallBindings() {
    container().Bind<VFXStack>();
    // Without the flag the stack is still bound, but gets no pools from here.
    if (!_bindAllFromResources) return;
    for (const auto* effect : engine::Content::LoadFolder<ParticleSystemMemoryPoolItem>(QJStr::VFX)) {
        // Three effects in the folder give three bindings of the same Pool type, each with its own
        // effect and name, and all of them reserved for VFXStack.
        container().Bind<ParticleSystemMemoryPoolItem::Pool>(effect->name(), effect, QJStr::VFX).OnlyInto<VFXStack>();
    }
}

}  // namespace rollcall
