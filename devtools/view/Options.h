#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace rollcall::view {

// A named direction to look from, as the camera's Euler angles.
struct Angle {
    std::string name;
    engine::Vec3 degrees;
};

// The command line. Each subject is pictured once for every combination of the lists that apply to it.
struct Options {
    // Prints the help, or what is wrong, and sets the exit code when there is nothing more to do.
    Options(int argc, char** argv);

    std::optional<int> exitCode;
    std::vector<std::filesystem::path> content;
    bool check = false;
    std::filesystem::path sounds;

    std::vector<std::string> subjects;
    std::filesystem::path out;
    std::vector<Angle> angles;
    std::vector<float> trackPositions;
    std::vector<float> chase{9, 12, 24};
    std::vector<engine::IVec2> screens;
    std::vector<float> times{0};
    std::vector<std::string> variants{""};
    engine::IVec2 cell{320, 320};
    int columns = 0;
    bool live = false;
};

}  // namespace rollcall::view
