#pragma once

#include <functional>
#include <string>

#include "framework/base/Controllers.h"

namespace rollcall {

class IDebugLogConsole;
class RemoteConfigsAdaptController;

// Applies the variant that the remote configuration gives this player, before any scene installer reads the switches.
// Testers get console commands to try the others.
class AbTestController : public CoreController {
public:
    struct SwitchCommandInfo {
        std::string command;
        std::string description;
        std::function<int(int)> toVariant;  // from the typed number
    };

    void Inject(engine::Injector& in) override;
    void Construct() override;

    int variant() const { return _variant; }
    void SetVariant(int value);

    // Its key in the remote configuration.
    virtual std::string gameKey() const = 0;

    RemoteConfigsAdaptController* remoteConfigsAdaptController = nullptr;
    IDebugLogConsole* debugLogConsole = nullptr;

protected:
    // Applies the variant and returns its name.
    virtual std::string Process() = 0;
    // Undoes every variant.
    virtual void SetDefault() = 0;
    virtual void EnableAll() = 0;
    virtual std::string GetEnableAllCommandInfo() const = 0;
    virtual SwitchCommandInfo GetSwitchCommandInfo() const = 0;

private:
    void AddCommands();

    int _variant = 0;
};

}  // namespace rollcall
