/*
 * Turns JSON into typed fields and back, through the list of names, addresses and function tables
 * that a Describe fills. Fields::Read hands the value of each known key to its entry's function,
 * which for plain types ends in a ReadValue overload; Fields::Write goes the other way and ends in
 * WriteValue. Each step into the JSON makes a FieldSource linked to the one outside it, so a
 * failure deep down can spell out its whole place. Cloning uses the same lists: CopyFrom first,
 * then Repoint.
 */
#include "engine/assets/Fields.h"

#include <charconv>
#include <limits>
#include <utility>

#include <fmt/core.h>

#include "engine/assets/AssetRef.h"
#include "engine/assets/internal/Cloner.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Layers.h"

namespace engine {
namespace {

template <std::integral T>
void ReadValue(T& value, const FieldSource& source) {
    const Json& json = source.json();
    // bool is integral too, but std::in_range does not accept it, so it must not reach the other
    // branch.
    if constexpr (std::is_same_v<T, bool>) {
        source.Expect(json.isBool(), "true or false");
        value = json.boolean();
    } else {
        source.Expect(json.isInteger(), "a whole number");
        // Checked before the cast, so -1 for an unsigned field is refused rather than wrapped to a
        // huge value.
        source.Expect(std::in_range<T>(json.integer()), "a number in range");
        value = static_cast<T>(json.integer());
    }
}

template <std::floating_point T>
void ReadValue(T& value, const FieldSource& source) {
    source.Expect(source.json().isNumber(), "a number");
    // Compared before narrowing: 1e39 is above the largest float, about 3.4e38, and casting it
    // would be undefined.
    source.Expect(std::abs(source.json().number()) <= std::numeric_limits<T>::max(), "a number in range");
    value = static_cast<T>(source.json().number());
}

void ReadValue(std::string& value, const FieldSource& source) {
    source.Expect(source.json().isString(), "a text");
    value = source.json().string();
}

void ReadValue(Json& value, const FieldSource& source) {
    value = source.json();
}

template <int N, class T>
void ReadValue(glm::vec<N, T>& value, const FieldSource& source) {
    constexpr std::string_view Wanted[] = {"a list of 2 numbers", "a list of 3 numbers", "a list of 4 numbers"};
    source.Expect(source.json().isArray() && source.json().size() == N, Wanted[N - 2]);
    for (int i = 0; i < N; ++i) ReadValue(value[i], source[i]);
}

void ReadValue(Color& value, const FieldSource& source) {
    constexpr std::string_view Wanted = "a colour such as \"#ff8800\"";
    const Json& json = source.json();
    float* const channels[] = {&value.r, &value.g, &value.b, &value.a};
    // Three channels or six digits leave alpha at 1.
    value.a = 1;
    if (json.isArray()) {
        source.Expect(json.size() == 3 || json.size() == 4, Wanted);
        for (size_t i = 0; i < json.size(); ++i) ReadValue(*channels[i], source[i]);
        return;
    }
    const std::string& text = json.string();
    source.Expect(text.starts_with('#') && (text.size() == 7 || text.size() == 9), Wanted);
    // Halving the length drops the '#': 7 characters give 3 channels, 9 give 4. In "#ff8800"
    // channel 1 starts at offset 3 and reads 88, which is 136, so about 0.533.
    for (size_t i = 0; i < text.size() / 2; ++i) {
        const char* digits = text.data() + 1 + 2 * i;
        unsigned byte = 0;
        // from_chars stops at the first character that is no hex digit, so the end pointer catches
        // both "g0" and "0g".
        source.Expect(std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2, Wanted);
        *channels[i] = static_cast<float>(byte) / 255;
    }
}

void ReadValue(AssetRef& value, const FieldSource& source) {
    value = {};
    if (source.json().isNull()) return;
    source.Expect(source.json().string().starts_with('@'), "a file such as \"@Levels/01\"");
    value = AssetRef(source.json().string().substr(1));
    if (!value.isValid()) source.Fail(fmt::format("there is no file \"{}\"", value.id()));
}

void ReadValue(LayerMask& value, const FieldSource& source) {
    source.Expect(source.json().isArray(), "a list of layers");
    // The list replaces the mask instead of adding to it.
    value = {};
    for (size_t i = 0; i < source.json().size(); ++i) {
        std::string name;
        ReadValue(name, source[i]);
        try {
            value = value | LayerMask::Of(Layers::FromName(name));
        } catch (const ContentError& error) {
            source[i].Fail(error.what());
        }
    }
}

template <class T>
Json WriteValue(const T& value) {
    return value;
}

Json WriteValue(unsigned value) {
    return std::int64_t{value};
}

template <int N, class T>
Json WriteValue(const glm::vec<N, T>& value) {
    Json list;
    for (int i = 0; i < N; ++i) list.Append(value[i]);
    return list;
}

// Saved as four numbers even if authored as "#ff8800"; the reader takes both forms.
Json WriteValue(const Color& value) {
    return Json::Array({value.r, value.g, value.b, value.a});
}

Json WriteValue(const AssetRef& value) {
    return value ? Json("@" + value.id()) : Json();
}

// The instantiation of PlainFieldCodec<LayerMask> below needs a writer to exist, so the refusal
// comes at run time.
Json WriteValue(const LayerMask&) {
    throw std::logic_error("A layer mask cannot be saved.");
}

struct EnumEntry {
    std::string_view name;
    int value;
};

std::vector<EnumEntry> ParseEnumNames(std::string_view names) {
    std::vector<EnumEntry> entries;
    // A number after '=' overwrites the loop's own counter, so counting goes on from it: "A B=5 C"
    // gives 0, 5 and 6.
    for (int value = 0; !names.empty(); ++value) {
        const std::string_view word = names.substr(0, names.find(' '));
        const size_t equals = word.find('=');
        if (equals != std::string_view::npos)
            std::from_chars(word.data() + equals + 1, word.data() + word.size(), value);
        entries.push_back({word.substr(0, equals), value});
        // The last word has no space after it, so the step is held to what is left.
        names.remove_prefix(std::min(word.size() + 1, names.size()));
    }
    return entries;
}

}  // namespace

FieldSource FieldSource::operator[](size_t i) const {
    // An array item has no key and is placed by its index instead. The key is a view into the
    // JSON, which must therefore stay alive.
    FieldSource inner(_json->items().at(i), *_context, _json->isObject() ? _json->keys()[i] : std::string_view());
    inner._outer = this;
    inner._index = i;
    inner.overriding = overriding;
    return inner;
}

// Builds the text from the outermost source inwards: "Hero.json", then "Hero.json: slots",
// "Hero.json: slots[2]" and "Hero.json: slots[2].size".
std::string FieldSource::place() const {
    if (!_outer) return std::string(_key);
    const std::string outer = _outer->place();
    if (_outer->_json->isArray()) return fmt::format("{}[{}]", outer, _index);
    // A key may come from a save, and be as long as a save.
    return fmt::format("{}{}{}", outer, outer.ends_with(".json") ? ": " : ".", Log::Excerpt(_key));
}

void FieldSource::Fail(std::string_view why) const {
    throw ContentError(fmt::format("{}: {}", place(), why));
}

void FieldSource::Expect(bool condition, std::string_view what) const {
    if (condition) return;
    constexpr size_t LongestQuote = 40;
    const std::string found = _json->Dump();
    // Numbers, booleans and null stay short, so a long value that is no list or object must be a
    // text.
    const char* other = _json->isArray() ? "a list" : _json->isObject() ? "an object" : "a long text";
    Fail(fmt::format("expected {}, found {}", what, found.size() <= LongestQuote ? found : other));
}

std::vector<Object*> FieldContext::Resolve(const FieldSource& source, ObjectKind) {
    source.Fail("a reference cannot stand here");
}

Object* ResolveOne(const FieldSource& source, ObjectKind kind) {
    if (source.json().isNull()) return nullptr;
    const std::vector<Object*> found = source.context().Resolve(source, kind);
    if (found.size() != 1) source.Fail(fmt::format("{} names {} objects, not one", source.json().Dump(), found.size()));
    return found.front();
}

// Goes by the keys that are in the source, so a field it leaves out keeps its value. An empty
// ownKey means there is none; without that test a key of "" would pass for the caller's own.
void Fields::Read(const FieldSource& source, std::string_view ownKey) const {
    const Json& json = source.json();
    source.Expect(json.isObject(), "an object");
    for (size_t i = 0; i < json.size(); ++i) {
        const std::string& key = json.keys()[i];
        const auto entry = std::ranges::find(_entries, key, &Entry::name);
        if (entry != _entries.end()) {
            // Null is refused for a required field even when overriding; just the check for
            // missing ones is skipped then.
            source[i].Expect(!entry->required || !json.items()[i].isNull(), "a value");
            entry->table->read(entry->field, source[i]);
        } else if ((ownKey.empty() || key != ownKey) && !source.context().allowsUnknownFields()) {
            std::string known;
            for (const Entry& listed : _entries) known += fmt::format(" {}", listed.name);
            source[i].Fail(known.empty() ? "unknown field; there are none" : "unknown field; there are:" + known);
        }
    }
    if (source.overriding) return;
    for (const Entry& entry : _entries) {
        if (entry.required && !json.Find(entry.name)) source.Fail(fmt::format("\"{}\" is missing", entry.name));
    }
}

Json Fields::Write() const {
    Json object = Json::Object();
    for (const Entry& entry : _entries) {
        if (Json value = entry.table->write(entry.field); !value.isNull()) object.Set(entry.name, std::move(value));
    }
    return object;
}

void Fields::CopyFrom(const Fields& original) const {
    // Entries are paired by index and copied through untyped pointers, so both lists must come
    // from the same Describe, in the same order.
    for (size_t i = 0; i < _entries.size(); ++i) _entries[i].table->copy(_entries[i].field, original._entries[i].field);
}

void Fields::Repoint() const {
    for (const Entry& entry : _entries) entry.table->repoint(entry.field);
}

Object* Fields::Counterpart(Object* object) {
    return Cloner::Counterpart(object);
}

int ReadEnum(std::string_view names, const FieldSource& source) {
    if (source.json().isArray()) {
        int flags = 0;
        // Flags are joined bit by bit: with "X=1 Y=2 Both=3", ["X", "Y"] gives 1 | 2 = 3. An empty
        // list gives 0.
        for (size_t i = 0; i < source.json().size(); ++i) flags |= ReadEnum(names, source[i]);
        return flags;
    }
    const std::vector<EnumEntry> entries = ParseEnumNames(names);
    const auto found = std::ranges::find(entries, source.json().string(), &EnumEntry::name);
    // Expect(false) throws, so the end iterator is never dereferenced.
    if (found == entries.end()) source.Expect(false, fmt::format("one of {}", names));
    return found->value;
}

Json WriteEnum(std::string_view names, int value) {
    Json flags = Json::Array();
    for (const EnumEntry& entry : ParseEnumNames(names)) {
        // An exact match wins over flags already gathered: for 3, X and Y are added first, then
        // Both returns alone. Without a Both, the list ["X", "Y"] is returned.
        if (entry.value == value) return entry.name;
        // Zero is skipped since (value & 0) == 0 holds for every value. Bits that no entry covers
        // are not written.
        if (entry.value != 0 && (value & entry.value) == entry.value) flags.Append(entry.name);
    }
    return flags;
}

template <class T>
void PlainFieldCodec<T>::Read(T& value, const FieldSource& source) {
    ReadValue(value, source);
}

template <class T>
Json PlainFieldCodec<T>::Write(const T& value) {
    return WriteValue(value);
}

// The members above are defined in this file alone, so each type in the PlainField concept needs
// its line here, or its users fail to link.
template struct PlainFieldCodec<bool>;
template struct PlainFieldCodec<int>;
template struct PlainFieldCodec<unsigned>;
template struct PlainFieldCodec<std::int64_t>;
template struct PlainFieldCodec<float>;
template struct PlainFieldCodec<double>;
template struct PlainFieldCodec<std::string>;
template struct PlainFieldCodec<Vec2>;
template struct PlainFieldCodec<Vec3>;
template struct PlainFieldCodec<Vec4>;
template struct PlainFieldCodec<IVec2>;
template struct PlainFieldCodec<Color>;
template struct PlainFieldCodec<Json>;
template struct PlainFieldCodec<AssetRef>;
template struct PlainFieldCodec<LayerMask>;

template Json ToJson(const bool&);
template Json ToJson(const int&);
template Json ToJson(const float&);
template Json ToJson(const std::string&);
template void FromJson(bool&, const Json&, std::string_view);
template void FromJson(int&, const Json&, std::string_view);
template void FromJson(float&, const Json&, std::string_view);
template void FromJson(std::string&, const Json&, std::string_view);

}  // namespace engine
