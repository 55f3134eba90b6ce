/*
 * Opens an address through SDL_OpenURL, where a non-zero result means failure and SDL_GetError has
 * the reason.
 */
#include "engine/core/Url.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

void OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Could not open {}: {}", url, SDL_GetError());
}

}  // namespace engine
