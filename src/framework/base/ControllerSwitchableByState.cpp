/*
 * Keeps two lists of state names and an on/off flag, and runs a derived controller's hooks when it
 * is switched. Nothing here follows the game's state: the Has methods only tell whether a name is
 * listed, and a caller does the switching. The two lists are not checked against each other.
 */
#include "framework/base/ControllerSwitchableByState.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace rollcall {
namespace {

bool Holds(const std::vector<std::string>& list, std::string_view state) {
    return std::ranges::find(list, state) != list.end();
}

// Copies each name into an owned string, so the views need to last only for the call. A name
// repeated within `states` is caught too, since each is added before the next is looked up.
void AddEachOnce(std::vector<std::string>& list, const std::vector<std::string_view>& states) {
    for (const std::string_view state : states) {
        if (Holds(list, state)) {
            engine::Log::Warning("Already has state {}", state);
        } else {
            list.emplace_back(state);
        }
    }
}

}  // namespace

bool ControllerSwitchableByState::HasActivationState(std::string_view state) const {
    return Holds(_activationStates, state);
}

bool ControllerSwitchableByState::HasDeactivationState(std::string_view state) const {
    return Holds(_deactivationStates, state);
}

void ControllerSwitchableByState::AddActivationStates(const std::vector<std::string_view>& states) {
    AddEachOnce(_activationStates, states);
}

void ControllerSwitchableByState::AddDeactivationStates(const std::vector<std::string_view>& states) {
    AddEachOnce(_deactivationStates, states);
}

void ControllerSwitchableByState::Activate() {
    if (denyMultipleCall && _isActive) return;
    // Set before the hook, so isActive() is already true inside ActivateInternal.
    _isActive = true;
    ActivateInternal();
}

void ControllerSwitchableByState::Deactivate() {
    if (denyMultipleCall && !_isActive) return;
    _isActive = false;
    DeactivateInternal();
}

}  // namespace rollcall
