/*
 * Turns version text into three integers and compares versions by them. ParseVersion takes the
 * numbers off the front of the text one at a time, and Parse wraps it for callers that want an
 * array. The app's own version is parsed as Running is built, and major, minor and build read
 * their numbers from there.
 */
#include "framework/AppVersion.h"

#include <array>
#include <charconv>

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace rollcall::AppVersion {
namespace {

using Numbers = std::array<int, 3>;

// The array needs no initial values because ParseVersion sets all three to -1 first. Its result is
// dropped, so "1.x.7" comes out as 1, -1, -1.
Numbers Parse(std::string_view text, std::string_view from = {}) {
    Numbers numbers;
    ParseVersion(text, numbers[0], numbers[1], numbers[2], from);
    return numbers;
}

struct Running {
    Numbers numbers = Parse(version());
};

// Reads the text up to the next dot and moves on past it.
bool TakeNumber(std::string_view& rest, std::string_view what, int& out, std::string_view from) {
    const std::string_view part = rest.substr(0, rest.find('.'));
    // The last part has no dot after it, so the cut is capped at what is left: for "7" it removes
    // 1 character, not 2.
    rest.remove_prefix(std::min(part.size() + 1, rest.size()));

    int number = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    // Digits must fill the whole part, so "12b" fails, and so does the empty part left for the
    // build number of "1.2".
    if (error != std::errc() || end != part.data() + part.size()) {
        const std::string error = fmt::format("Can't parse _{}_ version number", what);
        engine::Log::Error(from.empty() ? error : fmt::format("{}: {}", from, error));
        return false;
    }
    out = number;
    return true;
}

}  // namespace

int major() {
    return engine::Service<Running>().numbers[0];
}

int minor() {
    return engine::Service<Running>().numbers[1];
}

int build() {
    return engine::Service<Running>().numbers[2];
}

const std::string& version() {
    return engine::Application::version();
}

bool ParseVersion(std::string_view versionStr, int& majorOut, int& minorOut, int& buildOut, std::string_view from) {
    majorOut = minorOut = buildOut = -1;
    return TakeNumber(versionStr, "major", majorOut, from) && TakeNumber(versionStr, "minor", minorOut, from) &&
           TakeNumber(versionStr, "build", buildOut, from);
}

int Compare(std::string_view versionA, std::string_view versionB, std::string_view fromA) {
    const Numbers a = Parse(versionA, fromA);
    const Numbers b = Parse(versionB);
    // Arrays compare number by number from the left, so 1.10.0 is higher than 1.9.5, which a
    // comparison of the texts would get wrong.
    return a == b ? EQUAL : a > b ? HIGHER : LOWER;
}

}  // namespace rollcall::AppVersion
