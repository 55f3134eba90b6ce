/*
 * Builds a mailto link with an escaped subject and body and has the engine open it.
 */
#include "tools/system/SystemUtils.h"

#include <locale>

#include <fmt/core.h>

#include "engine/core/Url.h"

namespace rollcall::UrlUtils {

void SendEmail(std::string_view email, std::string_view subject, std::string_view body) {
    engine::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", email, MyEscapeURL(subject), MyEscapeURL(body)));
}

std::string MyEscapeURL(std::string_view text) {
    constexpr std::string_view PlainMarks = "-._~";
    std::string escaped;
    for (const char byte : text) {
        // The classic locale limits this to ASCII letters and digits, whatever the global locale
        // is.
        if (std::isalnum(byte, std::locale::classic()) || PlainMarks.find(byte) != std::string_view::npos) {
            escaped += byte;
        } else {
            // Without the cast, bytes from 0x80 up could format as negative numbers. In UTF-8, "é"
            // becomes "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return escaped;
}

}  // namespace rollcall::UrlUtils
