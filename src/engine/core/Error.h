#pragma once

#include <stdexcept>

namespace engine {

// Going on would hang or lose progress unseen: the app ends with this message and exit code 1.
struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Something authored or saved is wrong; the message names the file and the place in it.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Logs the error; a FatalError also ends the app after this frame.
void Report(const std::exception& error);

// How the engine calls out to game code: an exception is reported and the frame goes on. False if one was thrown.
template <class Call>
bool Guarded(Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        Report(error);
        return false;
    }
}

}  // namespace engine
