#include "engine/core/Json.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>
#include <sched.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Library = nlohmann::ordered_json;

// Everything that walks a value recurses, so nesting has a limit.
constexpr size_t DeepestNesting = 100;
// Up to this many keys, walking them is quicker than looking them up.
constexpr size_t IndexedFrom = 16;
// A large text is read in as many pieces side by side as there are cores for it, up to a few, each of at least this.
constexpr size_t SmallestPiece = size_t{512} << 10;
constexpr size_t MostPieces = 4;
// Written in pieces, an object has at least this many keys in each.
constexpr size_t SmallestPieceToWrite = 16384;

size_t HashOf(std::string_view key) {
    return std::hash<std::string_view>()(key);
}

size_t CoresToUse() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof(cores), &cores) != 0) return 1;
    return static_cast<size_t>(CPU_COUNT(&cores));
}

}  // namespace

// Receives the parser's events and builds the value in place: each value is made where it stays, an object's keys
// go straight behind the others, and a large object's index is built once, as the object closes.
class JsonBuilder : public Library::json_sax_t {
public:
    static Json ParseWhole(std::string_view text, bool outermostWhole = true);
    // Nothing when the text is small, or not one object, or damaged: the whole is then read as one, which finds the
    // fault in its place.
    static std::optional<Json> ParseInPieces(std::string_view text);

    // With `outermostWhole` false, the outermost object is one piece of a larger and is left for its whole to index.
    explicit JsonBuilder(bool outermostWhole = true) : _outermostWhole(outermostWhole) {}

    Json result;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        return Add(value > INT64_MAX ? Json(static_cast<double>(value)) : Json(static_cast<std::int64_t>(value)));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    // Copied, not moved: the parser keeps its buffer, and the copy takes no more room than it needs.
    bool string(std::string& value) override { return Add(std::string(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(size_t) override { return Open(Json::Kind::Object); }
    bool start_array(size_t) override { return Open(Json::Kind::Array); }
    bool end_object() override {
        if (_outermostWhole || _open.size() > 1) _open.back()->Index(/*refuseRepeats=*/true);
        _open.pop_back();
        return true;
    }
    bool end_array() override {
        _open.pop_back();
        return true;
    }
    bool key(std::string& key) override {
        _open.back()->_members->keys.emplace_back(key);
        return true;
    }
    bool parse_error(size_t, const std::string&, const Library::exception& error) override {
        std::string message(error.what());
        message.erase(0, message.find("] ") + 2);
        // The text where it went wrong is quoted from where its token began, which may be a string of megabytes.
        for (const std::string_view before : {"last read: '", "parsing '"}) {
            const size_t from = message.find(before);
            if (from == std::string::npos) continue;
            const size_t start = from + before.size();
            const size_t expected = message.find("'; expected", start);
            const size_t end = expected != std::string::npos ? expected : message.rfind('\'');
            if (end <= start) continue;
            message.replace(start, end - start, Log::Excerpt(std::string_view(message).substr(start, end - start)));
        }
        throw ContentError(message);
    }

private:
    Json& Place(Json value) {
        if (_open.empty()) return result = std::move(value);
        return _open.back()->_members->items.emplace_back(std::move(value));
    }
    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json::Kind kind) {
        Json empty;
        empty.Become(kind);
        _open.push_back(&Place(std::move(empty)));
        if (_open.size() > DeepestNesting) throw ContentError("nested too deeply");
        return true;
    }

    // The arrays and objects that are open, innermost last. An open one gets nothing behind it until it closes, so
    // these stay where they are.
    std::vector<Json*> _open;
    bool _outermostWhole;
};

Json JsonBuilder::ParseWhole(std::string_view text, bool outermostWhole) {
    // Room for the keys grows as they come, by doubling: room claimed from what the text might hold would follow
    // whatever it holds, a colon in a text as much as a key.
    JsonBuilder builder(outermostWhole);
    Library::sax_parse(text, &builder, Library::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return std::move(builder.result);
}

std::optional<Json> JsonBuilder::ParseInPieces(std::string_view text) {
    const size_t pieces = std::min({MostPieces, CoresToUse(), text.size() / SmallestPiece});
    if (pieces < 2) return std::nullopt;
    // Each piece but the last ends at a comma that the next key follows, at or past its share of the text. Only a
    // comma between two of the outermost object's keys makes the pieces before it, each closed with a brace, read
    // as objects: anywhere else the first of them would end inside a string, a comment or an inner value.
    std::vector<size_t> commas;
    for (size_t piece = 1; piece < pieces; ++piece) {
        size_t comma = std::max(text.size() / pieces * piece, commas.empty() ? 0 : commas.back() + 1);
        for (;; ++comma) {
            comma = text.find(',', comma);
            if (comma == std::string_view::npos) break;
            const size_t next = text.find_first_not_of(" \t\r\n", comma + 1);
            if (next != std::string_view::npos && text[next] == '"') break;
        }
        if (comma == std::string_view::npos) break;
        commas.push_back(comma);
    }
    if (commas.empty()) return std::nullopt;

    std::vector<std::optional<Json>> read(commas.size() + 1);
    std::vector<std::vector<size_t>> hashes(read.size());
    std::vector<std::exception_ptr> failed(read.size());
    const auto readPiece = [&](size_t piece) {
        const size_t from = piece == 0 ? 0 : commas[piece - 1] + 1;
        const size_t to = piece == commas.size() ? text.size() : commas[piece];
        std::string whole;
        whole.reserve(to - from + 2);
        if (piece > 0) whole += '{';
        whole += text.substr(from, to - from);
        if (piece < commas.size()) whole += '}';
        try {
            read[piece] = ParseWhole(whole, /*outermostWhole=*/false);
            // Hashed here, side by side, for the index of the whole.
            hashes[piece].reserve(read[piece]->size());
            for (const std::string& key : read[piece]->keys()) hashes[piece].push_back(HashOf(key));
        } catch (const ContentError&) {
            read[piece].reset();
        } catch (...) {
            // Out of memory, which reading the whole as one would only meet again.
            failed[piece] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> others;
        for (size_t piece = 1; piece < read.size(); ++piece) {
            try {
                others.emplace_back(readPiece, piece);
            } catch (const std::system_error&) {
                readPiece(piece);
            }
        }
        readPiece(0);
    }
    for (const std::exception_ptr& failure : failed) {
        if (failure) std::rethrow_exception(failure);
    }
    for (const std::optional<Json>& piece : read) {
        if (!piece || !piece->isObject()) return std::nullopt;
    }

    // The first holds all the keys in the end: room for as many as were read, and no more.
    Json& whole = *read[0];
    size_t keys = 0;
    for (const std::optional<Json>& piece : read) keys += piece->size();
    whole._members->keys.reserve(keys);
    whole._members->items.reserve(keys);
    std::vector<size_t>& allHashes = hashes[0];
    allHashes.reserve(keys);
    for (size_t piece = 1; piece < read.size(); ++piece) {
        allHashes.insert(allHashes.end(), hashes[piece].begin(), hashes[piece].end());
        Json::Members& from = *read[piece]->_members;
        whole._members->keys.insert(whole._members->keys.end(), std::make_move_iterator(from.keys.begin()),
                                    std::make_move_iterator(from.keys.end()));
        whole._members->items.insert(whole._members->items.end(), std::make_move_iterator(from.items.begin()),
                                     std::make_move_iterator(from.items.end()));
        // Each piece goes as soon as it is in, so that the keys are not held twice over for longer.
        read[piece].reset();
        std::vector<size_t>().swap(hashes[piece]);
    }
    whole.Index(/*refuseRepeats=*/true, &allHashes);
    return std::move(whole);
}

namespace {

// Whether a text stands between quotes as it is.
bool IsPlain(std::string_view text) {
    return std::ranges::all_of(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        constexpr unsigned char FirstPrintable = 0x20, FirstNotAscii = 0x80;
        return byte >= FirstPrintable && byte < FirstNotAscii && c != '"' && c != '\\';
    });
}

void WriteText(std::string& out, const std::string& text) {
    if (!IsPlain(text)) {
        // Escapes, and what is no UTF-8, as the library has them.
        out += Library(text).dump(-1, ' ', false, Library::error_handler_t::replace);
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

void WriteValue(std::string& out, const Json& json, int indent, int depth);

// The members from `from` to `to`, each on a line of its own when indented, with the commas between them.
void WriteMembers(std::string& out, const Json& json, size_t from, size_t to, int indent, int depth) {
    for (size_t i = from; i < to; ++i) {
        if (i > from) out += ',';
        if (indent >= 0) {
            out += '\n';
            out.append(static_cast<size_t>(indent) * static_cast<size_t>(depth), ' ');
        }
        if (json.isObject()) {
            WriteText(out, json.keys()[i]);
            out += indent >= 0 ? ": " : ":";
        }
        WriteValue(out, json.items()[i], indent, depth);
    }
}

// Written as the library writes it, straight from the value: a copy in the library's own form first would take
// several times the room of the text for a save of many small values.
void WriteValue(std::string& out, const Json& json, int indent, int depth) {
    switch (json.kind()) {
        case Json::Kind::Null: out += "null"; return;
        case Json::Kind::Bool: out += json.boolean() ? "true" : "false"; return;
        case Json::Kind::Integer: {
            char digits[24];
            out.append(digits, std::to_chars(std::begin(digits), std::end(digits), json.integer()).ptr);
            return;
        }
        case Json::Kind::Real: out += Library(json.number()).dump(); return;
        case Json::Kind::String: WriteText(out, json.string()); return;
        case Json::Kind::Array:
        case Json::Kind::Object: break;
    }
    const bool isObject = json.isObject();
    if (json.size() == 0) {
        out += isObject ? "{}" : "[]";
        return;
    }
    out += isObject ? '{' : '[';
    WriteMembers(out, json, 0, json.size(), indent, depth + 1);
    if (indent >= 0) {
        out += '\n';
        out.append(static_cast<size_t>(indent) * static_cast<size_t>(depth), ' ');
    }
    out += isObject ? '}' : ']';
}

}  // namespace

namespace {

std::uint64_t Tag(size_t hash) {
    return static_cast<std::uint64_t>(hash) >> 32 << 32;
}

const std::string NoString;
const std::vector<Json> NoItems;
const std::vector<std::string> NoKeys;

}  // namespace

Json::Json(std::string value) : _kind(Kind::String), _integer(0) {
    new (&_string) std::unique_ptr<std::string>(std::make_unique<std::string>(std::move(value)));
}

Json::Json(const Json& other) : _integer(0) {
    if (other.isString()) {
        new (&_string) std::unique_ptr<std::string>(std::make_unique<std::string>(*other._string));
    } else if (other.IsContainer()) {
        const Members& from = *other._members;
        new (&_members) std::unique_ptr<Members>(std::make_unique<Members>(Members{from.items, from.keys}));
        // The keys stand where they stood, so the index holds as it is.
        if (from.slots) {
            const size_t slots = size_t{from.slotMask} + 1;
            _members->slots = std::make_unique_for_overwrite<std::uint64_t[]>(slots);
            std::copy_n(from.slots.get(), slots, _members->slots.get());
            _members->slotMask = from.slotMask;
        }
    } else if (other._kind == Kind::Real) {
        _real = other._real;
    } else {
        _integer = other._integer;
    }
    _kind = other._kind;
}

Json::Json(Json&& other) noexcept : _integer(0) {
    Take(std::move(other));
}

Json& Json::operator=(const Json& other) {
    if (this != &other) *this = Json(other);
    return *this;
}

Json& Json::operator=(Json&& other) noexcept {
    if (this != &other) {
        Clear();
        Take(std::move(other));
    }
    return *this;
}

void Json::Take(Json&& other) noexcept {
    _kind = other._kind;
    if (isString()) {
        new (&_string) std::unique_ptr<std::string>(std::move(other._string));
    } else if (IsContainer()) {
        new (&_members) std::unique_ptr<Members>(std::move(other._members));
    } else if (_kind == Kind::Real) {
        _real = other._real;
    } else {
        _integer = other._integer;
    }
    // What is left of the other is null, not a text or container that holds nothing at all.
    other.Clear();
}

void Json::Clear() {
    if (isString()) {
        _string.~unique_ptr();
    } else if (IsContainer()) {
        _members.~unique_ptr();
    }
    _kind = Kind::Null;
    _integer = 0;
}

void Json::Become(Kind kind) {
    Clear();
    if (kind == Kind::String) {
        new (&_string) std::unique_ptr<std::string>(std::make_unique<std::string>());
    } else if (kind == Kind::Array || kind == Kind::Object) {
        new (&_members) std::unique_ptr<Members>(std::make_unique<Members>());
    }
    _kind = kind;
}

bool operator==(const Json& a, const Json& b) {
    if (a._kind != b._kind) return false;
    switch (a._kind) {
        case Json::Kind::Null: return true;
        case Json::Kind::Bool:
        case Json::Kind::Integer: return a._integer == b._integer;
        case Json::Kind::Real: return a._real == b._real;
        case Json::Kind::String: return *a._string == *b._string;
        case Json::Kind::Array:
        case Json::Kind::Object: break;
    }
    return a._members->keys == b._members->keys && a._members->items == b._members->items;
}

const std::string& Json::string() const {
    return isString() ? *_string : NoString;
}

const std::vector<Json>& Json::items() const {
    return IsContainer() ? _members->items : NoItems;
}

const std::vector<std::string>& Json::keys() const {
    return isObject() ? _members->keys : NoKeys;
}

size_t Json::Slot(std::string_view key, size_t hash) const {
    const std::uint64_t* slots = _members->slots.get();
    const std::vector<std::string>& keys = _members->keys;
    const size_t mask = _members->slotMask;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint64_t held = slots[slot];
        const auto position = static_cast<std::uint32_t>(held);
        if (position == 0 || ((held ^ Tag(hash)) >> 32 == 0 && keys[position - 1] == key)) return slot;
    }
}

void Json::Index(bool refuseRepeats, const std::vector<size_t>* hashes) {
    const std::vector<std::string>& keys = _members->keys;
    if (keys.size() <= IndexedFrom) {
        _members->slots.reset();
        _members->slotMask = 0;
        for (size_t i = 1; refuseRepeats && i < keys.size(); ++i) {
            if (std::find(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(i), keys[i]) != keys.begin() + i) {
                throw ContentError("the key \"" + Log::Excerpt(keys[i]) + "\" stands twice in one object");
            }
        }
        return;
    }
    // At most half full, so that a search soon meets a free slot.
    size_t size = 64;
    while (size < keys.size() * 2) size *= 2;
    _members->slots = std::make_unique<std::uint64_t[]>(size);
    _members->slotMask = static_cast<std::uint32_t>(size - 1);
    // The slots of a large object lie far apart: each key's is asked for some keys ahead of its turn.
    constexpr size_t Ahead = 8;
    std::uint64_t* slots = _members->slots.get();
    size_t ahead[Ahead];
    for (size_t i = 0; i < keys.size() + Ahead; ++i) {
        if (i >= Ahead) {
            const size_t key = i - Ahead;
            const size_t hash = ahead[key % Ahead];
            std::uint64_t& slot = slots[Slot(keys[key], hash)];
            if (slot != 0) throw ContentError("the key \"" + Log::Excerpt(keys[key]) + "\" stands twice in one object");
            slot = Tag(hash) | (key + 1);
        }
        if (i < keys.size()) {
            ahead[i % Ahead] = hashes ? (*hashes)[i] : HashOf(keys[i]);
            __builtin_prefetch(&slots[ahead[i % Ahead] & size_t{_members->slotMask}], 1);
        }
    }
}

Json::Json(float value) : _kind(Kind::Real) {
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    std::from_chars(digits, end, _real);
}

Json Json::Array(std::vector<Json> items) {
    Json json;
    json.Become(Kind::Array);
    json._members->items = std::move(items);
    return json;
}

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
    Json json;
    json.Become(Kind::Object);
    for (const auto& [key, value] : members) json.Set(key, value);
    return json;
}

Json Json::Parse(std::string_view text, bool aside) {
    if (std::optional<Json> json = aside ? std::nullopt : JsonBuilder::ParseInPieces(text)) return std::move(*json);
    return JsonBuilder::ParseWhole(text);
}

std::string Json::Dump(int indent) const {
    const size_t pieces = isObject() ? std::min({MostPieces, CoresToUse(), size() / SmallestPieceToWrite}) : 1;
    std::string whole;
    if (pieces < 2) {
        WriteValue(whole, *this, indent, 0);
        return whole;
    }

    // A large object is written in pieces side by side, each its share of the members, then joined with the commas
    // between them: the same text as whole, in a fraction of the time.
    std::vector<std::string> written(pieces);
    std::vector<std::exception_ptr> failed(pieces);
    const auto writePiece = [&](size_t piece) {
        try {
            WriteMembers(written[piece], *this, size() * piece / pieces, size() * (piece + 1) / pieces, indent, 1);
        } catch (...) {
            failed[piece] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> others;
        for (size_t piece = 1; piece < pieces; ++piece) {
            try {
                others.emplace_back(writePiece, piece);
            } catch (const std::system_error&) {
                writePiece(piece);
            }
        }
        writePiece(0);
    }
    for (const std::exception_ptr& failure : failed) {
        if (failure) std::rethrow_exception(failure);
    }
    size_t length = 2 * pieces;
    for (const std::string& piece : written) length += piece.size();
    whole.reserve(length);
    whole += '{';
    for (size_t piece = 0; piece < pieces; ++piece) {
        if (piece > 0) whole += ',';
        whole += written[piece];
        std::string().swap(written[piece]);
    }
    whole += indent >= 0 ? "\n}" : "}";
    return whole;
}

const Json* Json::Find(std::string_view key) const {
    if (!isObject()) return nullptr;
    const std::vector<std::string>& keys = _members->keys;
    if (_members->slots) {
        const auto position = static_cast<std::uint32_t>(_members->slots[Slot(key, HashOf(key))]);
        return position == 0 ? nullptr : &_members->items[position - 1];
    }
    const auto found = std::find(keys.begin(), keys.end(), key);
    return found == keys.end() ? nullptr : &_members->items[found - keys.begin()];
}

const Json& Json::operator[](std::string_view key) const {
    static const Json absent;
    const Json* found = Find(key);
    return found ? *found : absent;
}

Json& Json::Set(std::string_view key, Json value) {
    if (!isObject()) Become(Kind::Object);
    std::vector<std::string>& keys = _members->keys;
    std::vector<Json>& items = _members->items;
    if (!_members->slots) {
        if (const Json* found = Find(key)) return items[found - items.data()] = std::move(value);
        keys.emplace_back(key);
        if (keys.size() > IndexedFrom) Index();
        return items.emplace_back(std::move(value));
    }
    const size_t hash = HashOf(key);
    std::uint64_t& slot = _members->slots[Slot(key, hash)];
    if (const auto position = static_cast<std::uint32_t>(slot)) return items[position - 1] = std::move(value);
    keys.emplace_back(key);
    slot = Tag(hash) | keys.size();
    if (keys.size() * 2 > _members->slotMask + size_t{1}) Index();
    return items.emplace_back(std::move(value));
}

Json& Json::Append(Json value) {
    if (!isArray()) Become(Kind::Array);
    return _members->items.emplace_back(std::move(value));
}

void Json::Remove(std::string_view key) {
    const Json* found = Find(key);
    if (!found) return;
    const auto index = found - _members->items.data();
    _members->keys.erase(_members->keys.begin() + index);
    _members->items.erase(_members->items.begin() + index);
    // Those behind it have moved up.
    if (_members->slots) Index();
}

}  // namespace engine
