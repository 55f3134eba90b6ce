#pragma once

#include <string>

namespace rollcall::view {

// Loads one file of the content, and asks of a level what a run needs. Throws a ContentError that names the file.
void CheckFile(const std::string& path);

// Checks every file, logs an error for each that is wrong, and prints the count.
void CheckContent();

}  // namespace rollcall::view
