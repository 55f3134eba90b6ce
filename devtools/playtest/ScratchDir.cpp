#include "playtest/ScratchDir.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>
#include <stdlib.h>  // NOLINT(modernize-deprecated-headers): mkdtemp is POSIX's, which <cstdlib> need not declare

namespace playtest {

ScratchDir::ScratchDir(std::string_view purpose)
    : _path(std::filesystem::temp_directory_path() / fmt::format("rollcall-{}-XXXXXX", purpose)) {
    if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make a temporary data folder.");
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace playtest
