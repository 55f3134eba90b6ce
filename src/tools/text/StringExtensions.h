#pragma once

#include <string>
#include <string_view>

#include "tools/text/TextFormatter.h"

namespace rollcall::StringExtensions {

// A space before every capital, and none at either end.
inline std::string SplitCamelCase(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return TextFormatter::AddSpaceBetweenCapitalLetters(text.substr(0, text.find_last_not_of(' ') + 1));
}

}  // namespace rollcall::StringExtensions
