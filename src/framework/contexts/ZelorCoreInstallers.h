#pragma once

#include "engine/inject/Context.h"
#include "engine/scene/Component.h"
#include "framework/config/QJGameConfigs.h"

namespace engine {
class Fields;
class Injector;
}  // namespace engine

namespace rollcall {

// Fills the root container. The game's subclass adds its set of config properties.
class ZelorCorePreProjectInstaller : public engine::Installer {
public:
    void InstallBindings() override;

protected:
    virtual void BindGameConfigs() = 0;

    template <std::derived_from<QJGameConfigs> T>
    void BindGameConfigs() {
        container().Bind<T>();
        BindFrameworkConfigs();
    }

private:
    void BindFrameworkConfigs();
};

// Fills the project container: what lasts as long as the app.
class ZelorCoreProjectInstaller : public engine::Installer {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    void InstallBindings() override;

    QJGameConfigs* gameConfigs = nullptr;

protected:
    virtual void BindRemoteConfigService();
    virtual void BindShowAdsRC();

private:
    void BindAppVersion();
    void BindSaveProperties();
    void BindAdsStarter();

    int _targetFrameRate = 60;
};

// Binds the effect stack and, if asked to, a pool for every effect in the folder VFX.
class ZelorCoreVFXStackInstaller : public engine::Installer {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings() override;

private:
    bool _bindAllFromResources = false;
};

// Marks a level's reward chest.
class ChestRewardInstaller : public engine::Component {};

}  // namespace rollcall
