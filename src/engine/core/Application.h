#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Application {

const std::string& version();
const std::filesystem::path& dataDir();

int targetFrameRate();
void setTargetFrameRate(int framesPerSecond);

// For what the player watches to time a press, such as a sweeping arrow: the next frame comes at the display's full
// rate however long the screen has been left alone. Call it in each frame that it moves.
void KeepFullRate();
// Whether that was asked since the last call; the window's loop calls it once a frame.
bool TakeFullRate();

// Ends the app after this frame. The first call decides the exit code.
void Quit(int exitCode = 0);
// Logs the reason as an error and quits with exit code 1. Failures that follow from the first are not logged.
void Fail(std::string_view reason);
// Set once the app has been asked to end.
std::optional<int> exitCode();

}  // namespace engine::Application
