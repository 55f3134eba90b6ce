#pragma once

#include <string>
#include <string_view>

// The app's version, written "major.minor.build". A number that cannot be read counts as -1.
namespace rollcall::AppVersion {

inline constexpr int EQUAL = 0;
inline constexpr int HIGHER = 1;
inline constexpr int LOWER = -1;

int major();
int minor();
int build();
const std::string& version();

// Stops at the first number it cannot read, logs an error and returns false. The error begins with `from`, where the
// text was read, when that is given.
bool ParseVersion(std::string_view versionStr, int& majorOut, int& minorOut, int& buildOut, std::string_view from = {});
// How A stands to B. An error about A begins with `fromA`.
int Compare(std::string_view versionA, std::string_view versionB, std::string_view fromA = {});

}  // namespace rollcall::AppVersion
