#pragma once

#include <map>

#include "framework/save/SaveProperty.h"

namespace rollcall {

// The saved overrides of config properties, by key.
class ConfigPropertiesRecord : public SaveData<ConfigPropertiesRecord> {
public:
    void Describe(engine::Fields& f);

    // Without an override the value becomes null. Its type is whatever the file holds.
    bool TryGetValue(std::string_view key, engine::Json& value) const {
        const auto entry = _configs.find(key);
        value = entry == _configs.end() ? engine::Json() : entry->second;
        return entry != _configs.end();
    }

    void SetValue(std::string key, engine::Json value) {
        _configs.insert_or_assign(std::move(key), std::move(value));
        DispatchChange();
    }

private:
    std::map<std::string, engine::Json, std::less<>> _configs;
};

class ConfigPropertiesSaveData : public SavePropertyData<ConfigPropertiesRecord> {
public:
    using SaveData = ConfigPropertiesRecord;

    std::string key() const override { return "ConfigProperties"; }
};

}  // namespace rollcall

// Written and read by ConfigPropertiesSaveData.cpp alone, so that whatever keeps the record needs only this header.
extern template engine::Json engine::ToJson(const rollcall::ConfigPropertiesRecord&);
extern template void engine::FromJson(rollcall::ConfigPropertiesRecord&, const engine::Json&, std::string_view);
