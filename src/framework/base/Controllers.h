#pragma once

#include "engine/inject/Injector.h"
#include "signals/SignalHub.h"

namespace rollcall {

class Level;
class QJLevelFacade;

// The root of all controllers: plain objects that a container makes, fills and then constructs.
class CoreController : public engine::Injectable {};

// A controller that speaks through the scene's signals.
class InSceneController : public CoreController {
public:
    void Inject(engine::Injector& in) override { in(hub); }

    SignalHub* hub = nullptr;
};

// A scene controller that works on the level. Who derives from it includes the facade's header.
template <class TLevelFacade = QJLevelFacade>
class ControllerInternal : public InSceneController {
public:
    void Inject(engine::Injector& in) override {
        InSceneController::Inject(in);
        in(levelFacade);
    }

    Level* level() const { return levelFacade->level(); }

    TLevelFacade* levelFacade = nullptr;
};

// A service of one scene.
class Service : public engine::Injectable {
public:
    void Inject(engine::Injector& in) override { in(hub); }

    SignalHub* hub = nullptr;
};

// A service that needs no scene.
class CoreService : public CoreController {};

}  // namespace rollcall
