#include "engine/core/Json.h"

#include <charconv>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"

namespace engine {
namespace {

using Library = nlohmann::ordered_json;

// Everything that walks a value recurses, so nesting has a limit.
constexpr size_t DeepestNesting = 100;
// Up to this many keys, walking them is quicker than looking them up.
constexpr size_t IndexedFrom = 16;

// Receives the parser's events and builds the value.
class Builder : public Library::json_sax_t {
public:
    Json result;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        return Add(value > INT64_MAX ? Json(static_cast<double>(value)) : Json(static_cast<std::int64_t>(value)));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(size_t) override { return Add(Json::Object()); }
    bool start_array(size_t) override { return Add(Json::Array()); }
    bool end_object() override { return end_array(); }
    bool end_array() override {
        _open.pop_back();
        return true;
    }
    bool key(std::string& key) override {
        if (_open.back()->Find(key)) throw ContentError("the key \"" + key + "\" stands twice in one object");
        _key = std::move(key);
        return true;
    }
    bool parse_error(size_t, const std::string&, const Library::exception& error) override {
        const std::string_view message = error.what();
        throw ContentError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    bool Add(Json value) {
        Json* outer = _open.empty() ? nullptr : _open.back();
        Json& added = !outer             ? result = std::move(value)
                      : outer->isArray() ? outer->Append(std::move(value))
                                         : outer->Set(_key, std::move(value));
        if (added.isArray() || added.isObject()) _open.push_back(&added);
        if (_open.size() > DeepestNesting) throw ContentError("nested too deeply");
        return true;
    }

    std::vector<Json*> _open;
    std::string _key;
};

Library ToLibrary(const Json& json) {
    switch (json.kind()) {
        case Json::Kind::Null: return nullptr;
        case Json::Kind::Bool: return json.boolean();
        case Json::Kind::Integer: return json.integer();
        case Json::Kind::Real: return json.number();
        case Json::Kind::String: return json.string();
        case Json::Kind::Array:
        case Json::Kind::Object: break;
    }
    if (json.isArray()) {
        Library::array_t items;
        items.reserve(json.size());
        for (const Json& item : json.items()) items.push_back(ToLibrary(item));
        return items;
    }
    // Added behind the others, as the keys are known to differ: asking the library to look would take the square.
    Library::object_t members;
    members.reserve(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
        members.Library::object_t::Container::emplace_back(json.keys()[i], ToLibrary(json.items()[i]));
    }
    return members;
}

}  // namespace

struct Json::KeyIndex::Positions {
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };
    std::unordered_map<std::string, size_t, Hash, std::equal_to<>> of;
};

Json::KeyIndex::KeyIndex() = default;
Json::KeyIndex::~KeyIndex() = default;
Json::KeyIndex::KeyIndex(const KeyIndex& other)
    : positions(other.positions ? std::make_unique<Positions>(*other.positions) : nullptr) {}
Json::KeyIndex::KeyIndex(KeyIndex&& other) noexcept = default;
Json::KeyIndex& Json::KeyIndex::operator=(const KeyIndex& other) {
    if (this != &other) positions = other.positions ? std::make_unique<Positions>(*other.positions) : nullptr;
    return *this;
}
Json::KeyIndex& Json::KeyIndex::operator=(KeyIndex&& other) noexcept = default;

Json::Json(float value) : _kind(Kind::Real) {
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    std::from_chars(digits, end, _real);
}

Json Json::Array(std::vector<Json> items) {
    Json json;
    json._kind = Kind::Array;
    json._items = std::move(items);
    return json;
}

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
    Json json;
    json._kind = Kind::Object;
    for (const auto& [key, value] : members) json.Set(key, value);
    return json;
}

Json Json::Parse(std::string_view text) {
    Builder builder;
    Library::sax_parse(text, &builder, Library::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return std::move(builder.result);
}

std::string Json::Dump(int indent) const {
    return ToLibrary(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

const Json* Json::Find(std::string_view key) const {
    if (_index.positions) {
        const auto found = _index.positions->of.find(key);
        return found == _index.positions->of.end() ? nullptr : &_items[found->second];
    }
    const auto found = std::find(_keys.begin(), _keys.end(), key);
    return found == _keys.end() ? nullptr : &_items[found - _keys.begin()];
}

const Json& Json::operator[](std::string_view key) const {
    static const Json absent;
    const Json* found = Find(key);
    return found ? *found : absent;
}

Json& Json::Set(std::string_view key, Json value) {
    if (!isObject()) *this = Object();
    if (const Json* found = Find(key)) return _items[found - _items.data()] = std::move(value);
    _keys.emplace_back(key);
    if (_index.positions) {
        _index.positions->of.emplace(_keys.back(), _keys.size() - 1);
    } else if (_keys.size() > IndexedFrom) {
        _index.positions = std::make_unique<KeyIndex::Positions>();
        _index.positions->of.reserve(_keys.size() * 2);
        for (size_t i = 0; i < _keys.size(); ++i) _index.positions->of.emplace(_keys[i], i);
    }
    return _items.emplace_back(std::move(value));
}

Json& Json::Append(Json value) {
    if (!isArray()) *this = Array();
    return _items.emplace_back(std::move(value));
}

void Json::Remove(std::string_view key) {
    const Json* found = Find(key);
    if (!found) return;
    const auto index = found - _items.data();
    _keys.erase(_keys.begin() + index);
    _items.erase(_items.begin() + index);
    // Those behind it have moved up.
    if (_index.positions) {
        auto& positions = _index.positions->of;
        positions.erase(positions.find(key));
        for (auto& [unused, position] : positions) position -= position > static_cast<size_t>(index) ? 1 : 0;
    }
}

}  // namespace engine
