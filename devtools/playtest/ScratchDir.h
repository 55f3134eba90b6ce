#pragma once

#include <string>
#include <string_view>

namespace playtest {

// A data folder of its own for one game, so that no player's save is touched; it goes with everything in it.
class ScratchDir {
public:
    // Named after `purpose` below the system's temporary folder; throws if it cannot be made.
    explicit ScratchDir(std::string_view purpose);
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

}  // namespace playtest
