#pragma once

#include <locale>
#include <string>
#include <string_view>

// Amounts and time spans as the game shows them. A culture decides the decimal separator; the default one is the
// program's global locale.
namespace rollcall::TextFormatter {

// The short form: 999, 1.5K, 12.34M, then G, T and Aa to Dz. Decimals are cut, never rounded up, and are shown only
// from the power of a thousand `skipThousand` on.
std::string ToIdleFormat(int value, int digits = 2, int skipThousand = 1, const std::locale& culture = {});
std::string ToIdleFormat(float value, int digits = 2, int skipThousand = 1, const std::locale& culture = {});
std::string ToIdleFormat(double value, int digits = 2, int skipThousand = 1, const std::locale& culture = {});
std::string FormatCoinsForUi(float amount, int digits, int skipThousand, const std::locale& culture);
std::string FormatCoinsForUi(double amount, int digits, int skipThousand, const std::locale& culture);

// Keeps at most `digits` decimals, without trailing zeros.
std::string DotFormat(float value, int digits = 2, const std::locale& culture = {});
std::string DotFormat(double value, int digits = 2, const std::locale& culture = {});
std::string DotFormat(std::string_view text, int digits = 2);
std::string DotFormat(std::string_view text, std::string_view separator, int digits = 2);

std::string FormatCoinsSpeed(double speed);
std::string AddSpaceBetweenCapitalLetters(std::string_view text);

// "05", "01:05", "01:02:05" or "03 01:02:05": as many fields as the span needs.
std::string ToHumanTimeFormat(double seconds);

}  // namespace rollcall::TextFormatter
