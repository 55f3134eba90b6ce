/*
 * Holds app-wide requests, such as the frame rate and the exit code, in one State service that the
 * setters write and the getters read back.
 */
#include "engine/core/Application.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace engine::Application {
namespace {

struct State {
    int targetFrameRate = 60;
    // Empty until an end is asked for, so that 0 still counts as a request.
    std::optional<int> exitCode;
    bool failed = false;
    bool fullRate = false;
};

}  // namespace

const std::string& version() {
    return Engine::Current().options().version;
}

const std::filesystem::path& dataDir() {
    return Engine::Current().options().dataDir;
}

int targetFrameRate() {
    return Service<State>().targetFrameRate;
}

void setTargetFrameRate(int framesPerSecond) {
    Service<State>().targetFrameRate = framesPerSecond;
}

void KeepFullRate() {
    Service<State>().fullRate = true;
}

bool TakeFullRate() {
    return std::exchange(Service<State>().fullRate, false);
}

void Quit(int exitCode) {
    State& state = Service<State>();
    if (!state.exitCode) state.exitCode = exitCode;
}

void Fail(std::string_view reason) {
    State& state = Service<State>();
    if (state.failed) return;
    state.failed = true;
    // Overwrites a code that Quit has set: Quit(0) and then Fail ends with 1.
    state.exitCode = 1;
    Log::Error(reason);
}

std::optional<int> exitCode() {
    return Service<State>().exitCode;
}

}  // namespace engine::Application
