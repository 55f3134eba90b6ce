#pragma once

#include "engine/inject/Context.h"
#include "framework/base/Controllers.h"

namespace engine {
class Injector;
}  // namespace engine

namespace rollcall {

class LevelNumSaveProperty;

// Marks the wins after which a review of the app would be asked for.
class AppReviewController : public InSceneController {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    LevelNumSaveProperty* levelNumSaveProperty = nullptr;
};

class AppReviewSceneInstaller : public engine::Installer {
    void InstallBindings() override { container().Bind<AppReviewController>().AtOnce(); }
};

}  // namespace rollcall
