#include "engine/core/Json.h"

#include <charconv>
#include <utility>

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
        const size_t before = outer ? outer->size() : 0;
        Json& added = !outer             ? result = std::move(value)
                      : outer->isArray() ? outer->Append(std::move(value))
                                         : outer->Set(_key, std::move(value));
        // Set in place of one before it.
        if (outer && outer->size() == before) throw ContentError("the key \"" + _key + "\" stands twice in one object");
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

namespace {

size_t HashOf(std::string_view key) {
    return std::hash<std::string_view>()(key);
}

std::uint64_t Tag(size_t hash) {
    return static_cast<std::uint64_t>(hash) >> 32 << 32;
}

}  // namespace

size_t Json::Slot(std::string_view key, size_t hash) const {
    const size_t mask = _index.slots.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint64_t held = _index.slots[slot];
        const auto position = static_cast<std::uint32_t>(held);
        if (position == 0 || ((held ^ Tag(hash)) >> 32 == 0 && _keys[position - 1] == key)) return slot;
    }
}

void Json::Index() {
    // At most half full, so that a search soon meets a free slot.
    size_t size = 64;
    while (size < _keys.size() * 2) size *= 2;
    _index.slots.assign(size, 0);
    for (size_t i = 0; i < _keys.size(); ++i) {
        const size_t hash = HashOf(_keys[i]);
        _index.slots[Slot(_keys[i], hash)] = Tag(hash) | (i + 1);
    }
}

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
    if (!_index.slots.empty()) {
        const auto position = static_cast<std::uint32_t>(_index.slots[Slot(key, HashOf(key))]);
        return position == 0 ? nullptr : &_items[position - 1];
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
    if (_index.slots.empty()) {
        if (const Json* found = Find(key)) return _items[found - _items.data()] = std::move(value);
        _keys.emplace_back(key);
        if (_keys.size() > IndexedFrom) Index();
        return _items.emplace_back(std::move(value));
    }
    const size_t hash = HashOf(key);
    std::uint64_t& slot = _index.slots[Slot(key, hash)];
    if (const auto position = static_cast<std::uint32_t>(slot)) return _items[position - 1] = std::move(value);
    _keys.emplace_back(key);
    slot = Tag(hash) | _keys.size();
    if (_keys.size() * 2 > _index.slots.size()) Index();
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
    if (!_index.slots.empty()) Index();
}

}  // namespace engine
