#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A JSON value. Objects keep their keys in order. Reading one as a kind it is not gives false, 0 or nothing.
class Json {
public:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Real, String, Array, Object };

    Json() : _integer(0) {}
    Json(bool value) : _kind(Kind::Bool), _integer(value) {}
    Json(int value) : _kind(Kind::Integer), _integer(value) {}
    Json(std::int64_t value) : _kind(Kind::Integer), _integer(value) {}
    Json(float value);  // written with no more digits than a float has
    Json(double value) : _kind(Kind::Real), _real(value) {}
    Json(std::string value);
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json() { Clear(); }

    static Json Array(std::vector<Json> items = {});
    static Json Object(std::initializer_list<std::pair<std::string_view, Json>> members = {});

    // Throws a ContentError for bad syntax (with its line), a repeated key or absurd nesting. Comments are skipped.
    // A large object is read in pieces on several cores at once, unless it is to be read `aside` on one, behind work
    // that should not have to share the others.
    static Json Parse(std::string_view text, bool aside = false);
    // On one line unless an indent is given.
    std::string Dump(int indent = -1) const;

    Kind kind() const { return _kind; }
    bool isNull() const { return _kind == Kind::Null; }
    bool isBool() const { return _kind == Kind::Bool; }
    bool isInteger() const { return _kind == Kind::Integer; }
    bool isNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool isString() const { return _kind == Kind::String; }
    bool isArray() const { return _kind == Kind::Array; }
    bool isObject() const { return _kind == Kind::Object; }

    bool boolean() const { return isBool() && _integer != 0; }
    std::int64_t integer() const { return isInteger() ? _integer : 0; }
    double number() const { return isInteger() ? static_cast<double>(_integer) : isNumber() ? _real : 0; }
    const std::string& string() const;

    // An array's items, or an object's values in the order of its keys.
    const std::vector<Json>& items() const;
    const std::vector<std::string>& keys() const;
    size_t size() const { return IsContainer() ? _members->items.size() : 0; }

    const Json* Find(std::string_view key) const;
    // Null when the key is absent.
    const Json& operator[](std::string_view key) const;

    // These two turn any other kind of value into an empty object or array first, and return what they stored.
    Json& Set(std::string_view key, Json value);
    Json& Append(Json value);
    void Remove(std::string_view key);

    friend bool operator==(const Json&, const Json&);

private:
    friend class JsonBuilder;

    // An array's items, or an object's values with their keys. Past a few keys an object also has an index of where
    // each stands, so that finding one (and so reading or building the object) does not walk all the others: a save
    // may hold hundreds of thousands. Open addressing: a slot holds a key's position plus one in its low half, 0 when
    // free, and part of the key's hash in its high half, so that a search compares only keys that are likely to
    // match. It follows from the keys, so it never makes two values differ.
    struct Members {
        std::vector<Json> items;
        std::vector<std::string> keys;
        std::unique_ptr<std::uint64_t[]> slots;  // as many as the mask says, plus one; none while unindexed
        std::uint32_t slotMask = 0;              // of an indexed object: its slots less one
    };

    bool IsContainer() const { return _kind == Kind::Array || _kind == Kind::Object; }
    // Makes this an empty value of the kind, dropping what it held.
    void Become(Kind kind);
    void Clear();
    // Moves the other's value into this, which holds none, and leaves the other null.
    void Take(Json&& other) noexcept;
    // Builds the index afresh, for at least twice as many slots as keys, from the keys' hashes when given. Throws a
    // ContentError for a key that stands twice, when told to look.
    void Index(bool refuseRepeats = false, const std::vector<size_t>* hashes = nullptr);
    // The slot that holds the key, or the free one where it would go.
    size_t Slot(std::string_view key, size_t hash) const;

    Kind _kind = Kind::Null;
    // A text, an array or an object is held elsewhere, so that a value takes no more room than a number: a save may
    // hold millions of small ones.
    union {
        std::int64_t _integer;  // a bool's too
        double _real;
        std::unique_ptr<std::string> _string;
        std::unique_ptr<Members> _members;
    };
};

}  // namespace engine
