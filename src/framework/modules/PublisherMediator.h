/*
 * Declares the two sides of the publisher's SDK: remote values for the pre-project stage, and
 * level reports with privacy commands for a scene. Each has its own installer, so the values can
 * be bound without a LevelManager, which only the scene side needs.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/inject/Context.h"
#include "engine/inject/Phases.h"
#include "framework/base/Controllers.h"
#include "framework/config/RemoteConfigsAdaptController.h"
#include "framework/levels/QJLevelFacade.h"
#include "framework/modules/PrivacyCommands.h"

namespace engine {
class Injector;
}  // namespace engine

namespace rollcall {

class LevelManager;

// The publisher's SDK as the source of remote values.
class HalcyraCorvanePreProjectMediator : public CoreController, public IRemoteConfigGetter {
public:
    // The default's type decides the overload. Text needs a std::string, since a bare literal
    // converts to bool first, and fractions need a float such as 0.5f, since a double is
    // ambiguous.
    bool GetConfigValue(const std::string& key, bool defaultValue) override;
    int GetConfigValue(const std::string& key, int defaultValue) override;
    float GetConfigValue(const std::string& key, float defaultValue) override;
    std::string GetConfigValue(const std::string& key, const std::string& defaultValue) override;
};

// Tells the publisher's SDK how the level went, and opens its pages.
class HalcyraCorvaneSceneMediator : public ControllerInternal<>,
                                    public engine::IInitializable,
                                    public IPrivacyPolicyCommand,
                                    public IDataSettingsCommand {
public:
    void Inject(engine::Injector& in) override;
    void Initialize() override;
    // The empty default for the callback is declared on IPrivacyPolicyCommand, so a call through
    // this class has to pass one.
    void OpenPrivacy(std::function<void()> onClosed) override;
    bool IsDataSettingsAvailable() const override;
    void OpenDataSettings() override;

    // Filled by Inject and read in Initialize, so injection has to come first.
    LevelManager* levelManager = nullptr;
};

class HalcyraCorvaneMediatorPreProjectInstaller : public engine::Installer {
    void InstallBindings() override { container().Bind<HalcyraCorvanePreProjectMediator>().AtOnce(); }
};

class HalcyraCorvaneMediatorSceneInstaller : public engine::Installer {
    void InstallBindings() override { container().Bind<HalcyraCorvaneSceneMediator>().AtOnce(); }
};

}  // namespace rollcall
