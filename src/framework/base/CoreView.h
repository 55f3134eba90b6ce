#pragma once

#include "engine/inject/Injector.h"
#include "framework/base/CoreBehaviour.h"
#include "signals/SignalHub.h"

namespace rollcall {

// Marks a component as a view.
class IView {
public:
    virtual ~IView() = default;
};

// A component that speaks through the scene's signals.
class CoreView : public CoreBehaviour, public IView {
public:
    void Inject(engine::Injector& in) override { in(hub); }

    SignalHub* hub = nullptr;
};

}  // namespace rollcall
