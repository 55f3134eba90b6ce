#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/FieldCodec.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class AssetRef;
class Event;
class FieldContext;
struct LayerMask;

// A JSON value on its way into a field, with what is needed to say where it stands.
class FieldSource {
public:
    FieldSource(const Json& json, FieldContext& context, std::string_view place)
        : _json(&json), _context(&context), _key(place) {}

    const Json& json() const { return *_json; }
    FieldContext& context() const { return *_context; }
    // The i-th item of an array or value of an object. It must not outlive this source.
    FieldSource operator[](size_t i) const;
    std::string place() const;

    // Throws a ContentError: the place, then the reason.
    [[noreturn]] void Fail(std::string_view why) const;
    // Fails with "expected …, found …" unless the condition holds.
    void Expect(bool condition, std::string_view what) const;

    // The value changes something that was read before, so required fields need not be given again.
    bool overriding = false;

private:
    const Json* _json;
    FieldContext* _context;
    const FieldSource* _outer = nullptr;
    std::string_view _key;
    size_t _index = 0;
};

// Turns references into objects. Saved data has none, so the base refuses them.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    virtual std::vector<Object*> Resolve(const FieldSource& source, ObjectKind kind);
    // Content is strict; saved data may come from another version of the game.
    virtual bool allowsUnknownFields() const { return true; }
};

// How one type is read from JSON, written to it, and re-pointed in a clone. Covered here: bool, numbers, strings,
// vectors, colours, Json, enums, pointers to objects, components and assets, AssetRef, Event, LayerMask, structs with
// a Describe, and vectors, optionals and string-keyed maps of those. Specialise it for more; only Read is needed.
//
// An enum is authored by name (or a list of names, for flags). Declare beside it, or as a friend inside its class:
//     constexpr std::string_view EnumNames(Axis2D) { return "X=1 Y=2 Both=3"; }     values count on from 0 if left out
template <class T>
struct FieldCodec;

// The list that Describe fills. It serves loading, validation, cloning and saving alike.
class Fields {
public:
    template <class T>
    Fields& operator()(std::string_view name, T& field) {
        _entries.push_back({name, &field, &Ops<T>::table, false});
        return *this;
    }
    // A field that must be authored, and not as null.
    template <class T>
    Fields& required(std::string_view name, T& field) {
        _entries.push_back({name, &field, &Ops<T>::table, true});
        return *this;
    }

    // `ownKey` is a key of the source that the caller reads itself.
    void Read(const FieldSource& source, std::string_view ownKey = {}) const;
    // Null values are left out.
    Json Write() const;
    void CopyFrom(const Fields& original) const;
    void Repoint() const;
    void Clear() { _entries.clear(); }

    // While a tree is being cloned, the copy of an object inside it; for any other object, itself.
    static Object* Counterpart(Object* object);

    template <class T>
    static Json WriteValue(const T& value) {
        if constexpr (requires { FieldCodec<T>::Write(value); })
            return FieldCodec<T>::Write(value);
        else
            return {};
    }
    template <class T>
    static void RepointValue(T& value) {
        if constexpr (requires { FieldCodec<T>::Repoint(value); }) FieldCodec<T>::Repoint(value);
    }

private:
    struct Table {
        void (*read)(void*, const FieldSource&);
        Json (*write)(const void*);
        void (*copy)(void*, const void*);
        void (*repoint)(void*);
    };
    template <class T>
    struct Ops {
        static void Read(void* field, const FieldSource& from) { FieldCodec<T>::Read(*static_cast<T*>(field), from); }
        static Json Write(const void* field) { return WriteValue(*static_cast<const T*>(field)); }
        static void Copy(void* field, const void* from) { *static_cast<T*>(field) = *static_cast<const T*>(from); }
        static void Repoint(void* field) { RepointValue(*static_cast<T*>(field)); }
        static constexpr Table table{&Read, &Write, &Copy, &Repoint};
    };
    struct Entry {
        std::string_view name;
        void* field;
        const Table* table;
        bool required;
    };

    std::vector<Entry> _entries;
};

template <class T, class... Listed>
concept OneOf = (std::is_same_v<T, Listed> || ...);

template <class T>
concept PlainField = OneOf<T, bool, int, unsigned, std::int64_t, float, double, std::string, Vec2, Vec3, Vec4, IVec2,
                           Color, Json, AssetRef, LayerMask>;

// The codec of every plain field; Fields.cpp holds it for just those types.
template <class T>
struct PlainFieldCodec {
    static void Read(T& value, const FieldSource& source);
    static Json Write(const T& value);
};

template <PlainField T>
struct FieldCodec<T> : PlainFieldCodec<T> {};

template <>
struct FieldCodec<Event> {
    static void Read(Event& event, const FieldSource& source);
    static void Repoint(Event& event);
};

int ReadEnum(std::string_view names, const FieldSource& source);
Json WriteEnum(std::string_view names, int value);

template <class T>
requires std::is_enum_v<T>
struct FieldCodec<T> {
    static void Read(T& value, const FieldSource& source) { value = static_cast<T>(ReadEnum(EnumNames(T{}), source)); }
    static Json Write(const T& value) { return WriteEnum(EnumNames(T{}), static_cast<int>(value)); }
};

template <class T>
concept Described = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

template <Described T>
struct FieldCodec<T> {
    static Fields Of(T& value) {
        Fields fields;
        value.Describe(fields);
        return fields;
    }
    static void Read(T& value, const FieldSource& source) { Of(value).Read(source); }
    static Json Write(const T& value) { return Of(const_cast<T&>(value)).Write(); }
    static void Repoint(T& value) { Of(value).Repoint(); }
};

// The one object that a reference names, or null for JSON's null.
Object* ResolveOne(const FieldSource& source, ObjectKind kind);

template <class T>
struct FieldCodec<T*> {
    using Plain = std::remove_const_t<T>;
    static void Read(T*& value, const FieldSource& source) {
        value = dynamic_cast<T*>(ResolveOne(source, KindOf<Plain>()));
    }
    static void Repoint(T*& value) {
        Object* original = dynamic_cast<Object*>(const_cast<Plain*>(value));
        if (Object* copy = Fields::Counterpart(original); copy != original) value = dynamic_cast<T*>(copy);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& values, const FieldSource& source) {
        source.Expect(source.json().isArray(), "a list");
        values.clear();
        for (size_t i = 0; i < source.json().size(); ++i) {
            FieldSource item = source[i];
            item.overriding = false;
            if constexpr (std::is_pointer_v<T>) {
                const ObjectKind kind = KindOf<typename FieldCodec<T>::Plain>();
                for (Object* found : source.context().Resolve(item, kind)) values.push_back(dynamic_cast<T>(found));
            } else {
                T value{};
                FieldCodec<T>::Read(value, item);
                values.push_back(std::move(value));
            }
        }
    }
    static Json Write(const std::vector<T>& values) {
        Json list = Json::Array();
        for (const T& value : values) list.Append(Fields::WriteValue(value));
        return list;
    }
    static void Repoint(std::vector<T>& values) {
        if constexpr (!std::is_arithmetic_v<T>) {
            for (T& value : values) Fields::RepointValue(value);
        }
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& value, FieldSource source) {
        if (source.json().isNull()) return value.reset();
        source.overriding = source.overriding && value;
        FieldCodec<T>::Read(value ? *value : value.emplace(), source);
    }
    static Json Write(const std::optional<T>& value) { return value ? Fields::WriteValue(*value) : Json(); }
    static void Repoint(std::optional<T>& value) {
        if (value) Fields::RepointValue(*value);
    }
};

template <class T, class Less>
struct FieldCodec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;
    static void Read(Map& values, const FieldSource& source) {
        source.Expect(source.json().isObject(), "an object");
        for (size_t i = 0; i < source.json().size(); ++i) {
            FieldSource item = source[i];
            const auto [entry, isNew] = values.try_emplace(source.json().keys()[i]);
            item.overriding = source.overriding && !isNew;
            FieldCodec<T>::Read(entry->second, item);
        }
    }
    static Json Write(const Map& values) {
        Json object = Json::Object();
        for (const auto& [key, value] : values) object.Set(key, Fields::WriteValue(value));
        return object;
    }
    static void Repoint(Map& values) {
        for (auto& entry : values) Fields::RepointValue(entry.second);
    }
};

template <class T>
Json ToJson(const T& value) {
    return FieldCodec<T>::Write(value);
}
template <class T>
void FromJson(T& value, const Json& json, std::string_view place) {
    FieldContext context;
    FieldCodec<T>::Read(value, FieldSource(json, context, place));
}

}  // namespace engine
