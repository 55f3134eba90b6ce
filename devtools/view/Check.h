#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace rollcall::view {

// Loads one file of the content, and asks of a level what a run needs. Throws a ContentError that names the file.
void CheckFile(const std::string& path);

// Starts the game on the content as a player would, up to its first level, then loads every file. Logs an error for
// each file that is wrong or that the game looks for and does not find, and prints the count.
void CheckContent(const std::vector<std::filesystem::path>& content);

}  // namespace rollcall::view
