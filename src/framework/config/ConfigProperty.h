#pragma once

#include <string>

#include "framework/base/CoreModel.h"

namespace engine {
class Injector;
}  // namespace engine

namespace rollcall {

class ConfigPropertiesSaveData;
class RemoteConfigsAdaptController;

// A tunable bool, int, float or string. It takes its value from its source once, when it is constructed.
template <class T>
class ConfigProperty : public CoreModel {
public:
    enum class Source { Default, Remote, Saves };

    void Inject(engine::Injector& in) override;
    void Construct() override;

    const std::string& key() const { return _key; }
    Source source() const { return _source; }
    virtual T defaultValue() const = 0;

    const T& value() const { return _value; }
    // Until the app ends.
    void SetValue(T newValue) { _value = std::move(newValue); }
    // For good, if the source is the save file.
    void SetValueAndSave(T newValue);

    RemoteConfigsAdaptController* remoteConfigsAdaptController = nullptr;
    ConfigPropertiesSaveData* configPropertiesSaveData = nullptr;

protected:
    ConfigProperty(std::string key, Source source) : _key(std::move(key)), _source(source) {}

private:
    T ReadSaved() const;
    T ReadRemote() const;

    std::string _key;
    Source _source;
    T _value{};
};

}  // namespace rollcall
