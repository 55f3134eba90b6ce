#pragma once

#include <string>

namespace engine {

// Asks the system to open the address with whatever the player uses for it. No shell sees it. A failure is logged.
void OpenUrl(const std::string& url);

}  // namespace engine
