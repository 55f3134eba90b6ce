#pragma once

#include <functional>
#include <string>

#include "engine/assets/FieldCodec.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "signals/TheSignal.h"

namespace rollcall {

// One value that is kept between runs.
template <class T>
class ISaveProperty {
public:
    virtual ~ISaveProperty() = default;

    virtual const T& value() = 0;
    virtual void setValue(T value) = 0;
    virtual void Save() = 0;
    virtual void Load() = 0;
};

// The save file as its properties use it.
namespace SaveEntry {

enum class Found { Nothing, Value, Unreadable };

// Hands the entry to `parse`. If that throws, the error is logged and the entry is kept aside.
Found Read(const std::string& key, const std::function<void(const engine::Json&)>& parse);
void Write(const std::string& key, engine::Json value);

}  // namespace SaveEntry

// A value that is read from the save file when first asked for, and written to it on every change.
template <class T>
class SaveProperty : public engine::Injectable, public ISaveProperty<T> {
public:
    virtual std::string key() const = 0;
    virtual T defaultValue() const = 0;

    const T& value() override {
        if (!_loaded) Load();
        return _value;
    }

    void setValue(T value) override {
        _value = std::move(value);
        Save();
        onChange.Dispatch(_value);
    }

    void Save() override {
        // An entry that nobody has looked at yet may be one to keep aside.
        if (T unused{}; !_loaded) ReadInto(unused);
        SaveEntry::Write(key(), engine::ToJson(_value));
        OnSave();
    }

    // An unreadable entry leaves the value as it was: at first T's zero, not the default.
    void Load() override {
        _loaded = true;
        T read{};
        const SaveEntry::Found found = ReadInto(read);
        if (found == SaveEntry::Found::Value) _value = std::move(read);
        if (found == SaveEntry::Found::Nothing) _value = defaultValue();
        OnLoad();
    }

    // Fires after every write, changed or not, once the value is on disk.
    TheSignal<std::conditional_t<std::is_scalar_v<T>, T, const T&>> onChange;

protected:
    virtual void OnSave() {}
    virtual void OnLoad() {}

    T _value{};

private:
    SaveEntry::Found ReadInto(T& value) const {
        return SaveEntry::Read(key(), [&](const engine::Json& json) { engine::FromJson(value, json, key()); });
    }

    bool _loaded = false;
};

// A save property that holds a record. There always is one, empty if none could be read; a subclass only names its key.
template <class T>
class SavePropertyData : public SaveProperty<T> {
public:
    T defaultValue() const override { return {}; }

    T& value() override {
        SaveProperty<T>::value();
        return this->_value;
    }

    void setValue(T record) override {
        record.SetSaveProperty(this);
        SaveProperty<T>::setValue(std::move(record));
    }

protected:
    void OnLoad() override { this->_value.SetSaveProperty(this); }
};

// The base of a saved record T, which lists its stored fields in a Describe and calls DispatchChange when they change.
// The header that declares a record includes Fields.h, so that whatever keeps one can write and read it.
template <class T>
class SaveData {
public:
    void SetSaveProperty(SavePropertyData<T>* property) { saveProperty = property; }

    void DispatchChange() {
        saveProperty->Save();
        saveProperty->onChange.Dispatch(static_cast<const T&>(*this));
    }

    SavePropertyData<T>* saveProperty = nullptr;
};

}  // namespace rollcall
