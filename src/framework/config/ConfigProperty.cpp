/*
 * Settles a configuration value once, in Construct, from the saves, the remote configuration or
 * the default, as _source says. Later changes at the source are not followed. SetValueAndSave
 * changes the value in memory and, for the Saves source alone, writes it out.
 */
#include "framework/config/ConfigProperty.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/inject/Injector.h"
#include "framework/config/RemoteConfigsAdaptController.h"
#include "framework/save/ConfigPropertiesSaveData.h"

namespace rollcall {

template <class T>
void ConfigProperty<T>::Inject(engine::Injector& in) {
    in(configPropertiesSaveData).optional(remoteConfigsAdaptController);
}

template <class T>
void ConfigProperty<T>::Construct() {
    _value = _source == Source::Saves ? ReadSaved() : _source == Source::Remote ? ReadRemote() : defaultValue();
}

template <class T>
T ConfigProperty<T>::ReadSaved() const {
    // Remains the result when the key has no saved entry.
    T value = defaultValue();
    engine::Json saved;
    // A saved entry that cannot be read as T is logged and passed over, so it does not stop
    // Construct.
    try {
        if (configPropertiesSaveData->value().TryGetValue(_key, saved)) engine::FromJson(value, saved, _key);
    } catch (const engine::ContentError& error) {
        engine::Log::Warning("A saved override is ignored. {}", error.what());
    }
    return value;
}

template <class T>
T ConfigProperty<T>::ReadRemote() const {
    // The controller is an optional injection, so a container without one still gets a usable
    // value and a warning.
    if (remoteConfigsAdaptController) return remoteConfigsAdaptController->GetConfigValue(_key, defaultValue());
    engine::Log::Warning(
        "RemoteConfigsAdaptController is not injected. You should inject it or change source for config property {}. "
        "For now default value is returned.",
        _key);
    return defaultValue();
}

template <class T>
void ConfigProperty<T>::SetValueAndSave(T newValue) {
    // Set before the source is checked, so the new value holds for this object even when it is not
    // saved.
    _value = std::move(newValue);
    if (_source != Source::Saves)
        return engine::Log::Warning("Source for config property {} is not set to Saves.", _key);
    configPropertiesSaveData->value().SetValue(_key, _value);
}

// The member templates are defined in this file, so a property of another type needs a line here
// to link.
template class ConfigProperty<bool>;
template class ConfigProperty<int>;
template class ConfigProperty<float>;
template class ConfigProperty<std::string>;

}  // namespace rollcall
