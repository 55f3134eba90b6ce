#pragma once

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

// An open file or folder of the operating system.
class Descriptor {
public:
    Descriptor() = default;
    ~Descriptor() {
        if (_number >= 0) ::close(_number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    // Once only; errno says why it failed.
    bool Open(const std::filesystem::path& path, int flags) {
        _number = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
        return _number >= 0;
    }
    int get() const { return _number; }

private:
    int _number = -1;
};

}  // namespace engine
