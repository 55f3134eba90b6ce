#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Fields;
class SceneObject;

// A list of things to do, authored as [{"target": "../Fog", "call": "Hide"}], that code may add listeners to.
// A call is "Activate", "Deactivate", "Destroy", or an action of one of the target's components (see FindAction).
class Event {
public:
    struct Target {
        SceneObject* target = nullptr;
        std::string call;

        void Describe(Fields& f);
        // Empty when the target has no such action.
        std::function<void()> Resolve() const;
    };

    // Listeners are not cloned, and must not outlive what they capture.
    void AddListener(std::function<void()> listener) { _listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { _listeners.clear(); }
    // The authored targets first, then the listeners.
    void Invoke() const;

    std::vector<Target> targets;

private:
    std::vector<std::function<void()>> _listeners;
};

}  // namespace engine
