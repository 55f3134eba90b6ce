#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/base/Controllers.h"

namespace rollcall {

// Something that is switched on when the game enters some states and off when it enters others.
class ISwitchableByState {
public:
    virtual ~ISwitchableByState() = default;

    virtual bool isActive() const = 0;
    virtual bool HasActivationState(std::string_view state) const = 0;
    virtual bool HasDeactivationState(std::string_view state) const = 0;
    virtual void AddActivationStates(const std::vector<std::string_view>& states) = 0;
    virtual void AddDeactivationStates(const std::vector<std::string_view>& states) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

// A controller that works only while it is active. It starts inactive, and names its states in Construct.
class ControllerSwitchableByState : public CoreController, public ISwitchableByState {
public:
    bool isActive() const override { return _isActive; }
    bool HasActivationState(std::string_view state) const override;
    bool HasDeactivationState(std::string_view state) const override;
    void AddActivationStates(const std::vector<std::string_view>& states) override;
    void AddDeactivationStates(const std::vector<std::string_view>& states) override;
    void Activate() override;
    void Deactivate() override;

    // The hooks run only on a real change; when false, on every call.
    bool denyMultipleCall = true;

protected:
    virtual void ActivateInternal() {}
    virtual void DeactivateInternal() {}

private:
    std::vector<std::string> _activationStates;
    std::vector<std::string> _deactivationStates;
    bool _isActive = false;
};

// A state-switched controller that works on the level. Who derives from it includes the facade's header.
template <class TLevelFacade = QJLevelFacade>
class ControllerInternalSwitchableByState : public ControllerSwitchableByState {
public:
    void Inject(engine::Injector& in) override { in(levelFacade, hub); }

    Level* level() const { return levelFacade->level(); }

    TLevelFacade* levelFacade = nullptr;
    SignalHub* hub = nullptr;
};

}  // namespace rollcall
