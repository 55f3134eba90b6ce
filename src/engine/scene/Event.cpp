/*
 * Runs authored targets first, in order, then the listeners added by code. A target's action is
 * looked up by name at each Invoke, and once on reading, so that a wrong name fails at load.
 */
#include "engine/scene/Event.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Event::Target::Describe(Fields& f) {
    f.required("target", target).required("call", call);
}

std::function<void()> Event::Target::Resolve() const {
    // These three names come before the components, so a component's own action called "Destroy"
    // is not reached.
    if (call == "Activate") return [object = target] { object->SetActive(true); };
    if (call == "Deactivate") return [object = target] { object->SetActive(false); };
    if (call == "Destroy") return [object = target] { Destroy(object); };
    // The first component that knows the name wins.
    for (Component* component : target->GetComponents<Component>()) {
        if (auto action = component->FindAction(call)) return action;
    }
    return {};
}

void Event::Invoke() const {
    for (const Target& entry : targets) {
        // Checked just before each call, since an earlier action may have destroyed this target.
        if (!IsAlive(entry.target)) continue;
        if (const auto action = entry.Resolve()) action();
    }
    // A listener may add or remove listeners.
    const auto listeners = _listeners;
    for (const auto& listener : listeners) listener();
}

void FieldCodec<Event>::Read(Event& event, const FieldSource& source) {
    FieldCodec<std::vector<Event::Target>>::Read(event.targets, source);
    for (size_t i = 0; i < event.targets.size(); ++i) {
        const Event::Target& entry = event.targets[i];
        if (!entry.Resolve()) source[i].Fail(fmt::format("{} has no action \"{}\"", entry.target->name(), entry.call));
    }
}

void FieldCodec<Event>::Repoint(Event& event) {
    // The copy's own code adds its listeners; those of the original capture the original.
    event.RemoveAllListeners();
    Fields::RepointValue(event.targets);
}

}  // namespace engine
