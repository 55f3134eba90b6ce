#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace test {

// What a user may leave where the game expects a plain file of its own.
enum class Stray { LinkOutside, DanglingLink, LinkLoop, Pipe, Folder, FullFolder };

inline constexpr Stray Strays[] = {Stray::LinkOutside, Stray::DanglingLink, Stray::LinkLoop,
                                   Stray::Pipe,        Stray::Folder,       Stray::FullFolder};

inline const char* Name(Stray stray) {
    constexpr const char* Names[] = {
        "a link to a file elsewhere", "a dangling link", "a loop of links", "a named pipe", "an empty folder",
        "a folder with a file in it"};
    return Names[static_cast<int>(stray)];
}

// Puts the stray at `place`. A link elsewhere leads to `outside`, which holds "outside" and must stay so.
inline void Place(Stray stray, const std::filesystem::path& place, const std::filesystem::path& outside) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    fs::remove_all(place, ignored);
    switch (stray) {
        case Stray::LinkOutside:
            std::ofstream(outside) << "outside";
            fs::create_symlink(outside, place);
            break;
        case Stray::DanglingLink: fs::create_symlink(fs::path(place) += ".nowhere", place); break;
        case Stray::LinkLoop: fs::create_symlink(place, place); break;
        case Stray::Pipe: ASSERT_EQ(::mkfifo(place.c_str(), 0644), 0); break;
        case Stray::Folder: fs::create_directory(place); break;
        case Stray::FullFolder:
            fs::create_directory(place);
            std::ofstream(place / "kept") << "kept";
            break;
    }
}

// Runs `call`, which must not wait on the pipe at `pipe`. Should it wait, the test fails and the pipe's other end is
// opened and closed, which ends the wait rather than the suite.
template <class Call>
void WithoutWaitingOn(const std::filesystem::path& pipe, Call&& call) {
    std::packaged_task<void()> task(std::forward<Call>(call));
    std::future<void> done = task.get_future();
    std::thread thread(std::move(task));
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << "waited on the pipe " << pipe;
        while (done.wait_for(std::chrono::milliseconds(100)) == std::future_status::timeout) {
            const int end = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK);
            if (end >= 0) ::close(end);
        }
    }
    thread.join();
    done.get();
}

}  // namespace test
