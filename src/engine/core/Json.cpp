#include "engine/core/Json.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"

namespace engine {
namespace {

using Library = nlohmann::ordered_json;

// Everything that walks a value recurses, so nesting has a limit.
constexpr size_t DeepestNesting = 100;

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
    Library result = json.isArray() ? Library::array() : Library::object();
    for (size_t i = 0; i < json.size(); ++i) {
        (json.isArray() ? result[i] : result[json.keys()[i]]) = ToLibrary(json.items()[i]);
    }
    return result;
}

}  // namespace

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
}

}  // namespace engine
