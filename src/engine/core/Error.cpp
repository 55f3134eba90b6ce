/*
 * Passes a FatalError to Application::Fail, which sets the exit code; other exceptions are just
 * logged.
 */
#include "engine/core/Error.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

void Report(const std::exception& error) {
    if (dynamic_cast<const FatalError*>(&error)) return Application::Fail(error.what());
    Log::Error(error.what());
}

}  // namespace engine
