/*
 * Turns amounts into short prefixed texts and time spans into clock-like ones. The ToIdleFormat
 * and FormatCoinsForUi overloads end in ShortForm, which divides by a power of a thousand, has
 * DotFormat cut the decimals and appends the prefix. The numeric DotFormat overloads write the
 * number with the culture's separator and hand the text to the overloads that trim it.
 */
#include "tools/text/TextFormatter.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

namespace rollcall::TextFormatter {
namespace {

constexpr int Letters = 26;
constexpr std::array NamedPrefixes{"", "K", "M", "G", "T"};
constexpr int FirstLetterPair = NamedPrefixes.size();
// Four first letters, A to D, with 26 second letters each: 5 + 104 - 1 = 108 is the index of "Dz".
constexpr int LastPrefix = FirstLetterPair + 4 * Letters - 1;

std::string prefix(int thousands) {
    const int index = std::clamp(thousands, 0, LastPrefix);
    if (index < FirstLetterPair) return NamedPrefixes[index];
    // Index 5 gives pair 0, "Aa"; index 31 gives pair 26, "Ba".
    const int pair = index - FirstLetterPair;
    return {static_cast<char>('A' + pair / Letters), static_cast<char>('a' + pair % Letters)};
}

std::string WithSeparatorOf(const std::locale& culture, std::string number) {
    // The formats used here write '.' in any locale, so the culture's own mark is put in
    // afterwards.
    std::ranges::replace(number, '.', std::use_facet<std::numpunct<char>>(culture).decimal_point());
    return number;
}

template <class Real>
std::string ShortForm(Real amount, int digits, int skipThousand, const std::locale& culture) {
    constexpr Real Smallest = 0.001;
    // The negated test also catches NaN, along with zero and negative amounts.
    if (!(amount > Smallest)) return "0";

    // The cast truncates towards zero: 1500 gives about 1.06 and so 1, while 0.5 gives about -0.1
    // and so 0.
    const int thousands = static_cast<int>(std::min<Real>(std::log10(amount) / 3, LastPrefix));
    const auto shown = static_cast<Real>(amount / std::pow(10.0, 3 * thousands));
    // With skipThousand 1 and two digits, 999.9 becomes "999" and 1234.5 becomes "1.23K".
    return DotFormat(shown, thousands < skipThousand ? 0 : digits, culture) + prefix(thousands);
}

}  // namespace

std::string ToIdleFormat(int value, int digits, int skipThousand, const std::locale& culture) {
    return FormatCoinsForUi(static_cast<float>(value), digits, skipThousand, culture);
}

std::string ToIdleFormat(float value, int digits, int skipThousand, const std::locale& culture) {
    return FormatCoinsForUi(value, digits, skipThousand, culture);
}

std::string ToIdleFormat(double value, int digits, int skipThousand, const std::locale& culture) {
    return FormatCoinsForUi(value, digits, skipThousand, culture);
}

std::string FormatCoinsForUi(float amount, int digits, int skipThousand, const std::locale& culture) {
    return ShortForm(amount, digits, skipThousand, culture);
}

std::string FormatCoinsForUi(double amount, int digits, int skipThousand, const std::locale& culture) {
    return ShortForm(amount, digits, skipThousand, culture);
}

std::string DotFormat(float value, int digits, const std::locale& culture) {
    // Seven significant digits hide the binary tail of a float such as 0.1f; the double overload
    // can afford fifteen.
    return DotFormat(WithSeparatorOf(culture, fmt::format("{:.7G}", value)), digits);
}

std::string DotFormat(double value, int digits, const std::locale& culture) {
    return DotFormat(WithSeparatorOf(culture, fmt::format("{:.15G}", value)), digits);
}

std::string DotFormat(std::string_view text, int digits) {
    return DotFormat(text, text.find(',') == std::string_view::npos ? "." : ",", digits);
}

std::string DotFormat(std::string_view text, std::string_view separator, int digits) {
    const size_t at = text.find(separator);
    // Whole numbers must leave here, or the zero trimming below would turn "100" into "1".
    if (at == std::string_view::npos) return std::string(text);

    text = text.substr(0, at + separator.size() + std::max(digits, 0));
    // The separator is still there to stop the trimming: "10.04" with one digit goes from "10.0"
    // to "10." and then to "10".
    text = text.substr(0, text.find_last_not_of('0') + 1);
    return std::string(text.substr(0, text.find_last_not_of(separator) + 1));
}

std::string FormatCoinsSpeed(double speed) {
    return ToIdleFormat(speed) + "/ SEC";
}

std::string AddSpaceBetweenCapitalLetters(std::string_view text) {
    std::string spaced;
    for (const char letter : text) {
        // Each capital counts by itself, so "UIPanel" becomes "U I Panel".
        if (!spaced.empty() && letter >= 'A' && letter <= 'Z') spaced += ' ';
        spaced += letter;
    }
    return spaced;
}

std::string ToHumanTimeFormat(double seconds) {
    // The sign is dropped and the span rounded to milliseconds, after which the seconds are cut:
    // 59.9996 shows "01:00", but 59.9 shows "59".
    const std::chrono::milliseconds span(std::llround(std::abs(seconds) * 1000));
    const auto days = std::chrono::floor<std::chrono::days>(span);
    const std::chrono::hh_mm_ss rest(span - days);
    const auto h = rest.hours().count();
    const auto m = rest.minutes().count();
    const auto s = rest.seconds().count();

    if (days.count() > 0) return fmt::format("{:02} {:02}:{:02}:{:02}", days.count(), h, m, s);
    if (h > 0) return fmt::format("{:02}:{:02}:{:02}", h, m, s);
    if (m > 0) return fmt::format("{:02}:{:02}", m, s);
    return fmt::format("{:02}", s);
}

}  // namespace rollcall::TextFormatter
