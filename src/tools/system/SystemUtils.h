#pragma once

#include <string>
#include <string_view>

#include "engine/core/Application.h"

namespace rollcall {

namespace UrlUtils {

// Opens the player's mail program on a new message.
void SendEmail(std::string_view email, std::string_view subject, std::string_view body);
// A space becomes "%20", since mail programs take a "+" literally.
std::string MyEscapeURL(std::string_view text);

}  // namespace UrlUtils

namespace ApplicationUtils {

using engine::Application::Quit;

}  // namespace ApplicationUtils
}  // namespace rollcall
