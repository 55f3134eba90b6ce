#pragma once

#include <filesystem>

namespace rollcall::view {

// Writes each clip of every sound in the content as a mono WAV file, so that it can be measured and heard outside the
// game. A sound with several clips gives a numbered file for each, in the order they are authored.
void WriteSounds(const std::filesystem::path& folder);

}  // namespace rollcall::view
