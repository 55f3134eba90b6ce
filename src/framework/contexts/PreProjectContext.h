#pragma once

#include <string_view>

#include "engine/inject/Context.h"
#include "engine/scene/Component.h"
#include "signals/TheSignal.h"

namespace engine {
class Fields;
}  // namespace engine

namespace rollcall {

// The context of the root container, which lasts as long as the app.
class PreProjectContext final : public engine::Context {
public:
    // When it is initialised, unless the game scene has asked for that sooner.
    enum class InitializeRoutine { Manual, OnProjectPreInstall, OnInstantiate };
    friend constexpr std::string_view EnumNames(InitializeRoutine) {
        return "Manual OnProjectPreInstall OnInstantiate";
    }

    struct Events {
        TheSignal<> PreInstall, PostInstall, PreResolve, PostResolve;
    };

    // Made from its template on first use.
    static PreProjectContext& instance();
    static bool HasInstance();
    static Events& events();
    // A start-up hook.
    static void InitializeOnLoad();

    void Describe(engine::Fields& f) override;
    // Fills and resolves the root container, once.
    void Initialize();
    void EnsureIsInitialized() {}
    bool initialized() const { return _initialized; }

    InitializeRoutine initializeRoutine = InitializeRoutine::Manual;

private:
    bool _initialized = false;
};

// These mark the objects of the project context and the game scene's context.
class QJProjectFacade : public engine::Component {};
class QJSceneFacade : public engine::Component {};

}  // namespace rollcall
