#pragma once

#include <filesystem>
#include <utility>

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
    Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(_number, other._number);
        return *this;
    }

    // Once only; errno says why it failed. No terminal that it opens becomes the process's own.
    bool Open(const std::filesystem::path& path, int flags) {
        _number = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0644);
        return _number >= 0;
    }
    int get() const { return _number; }

private:
    int _number = -1;
};

}  // namespace engine
