/*
 * Gives tests an engine on a throwaway data folder, with its log recorded, and a way to bound the
 * process's address space. The recorder and the folder are members declared before the engine, so
 * they are built first and outlive it, and errors logged while it shuts down are still caught.
 * Spawned objects pass through the content store under a path of their own.
 */
#include "support/engine/TestEngine.h"

#include <cstdlib>
#include <fstream>
#include <utility>

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/assets/Content.h"
#include "engine/scene/Scenes.h"

namespace test {

namespace fs = std::filesystem;
using engine::Log::Level;

RoomBound::RoomBound(size_t bytes) {
    mallopt(M_ARENA_MAX, 1);
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages;
    // The first number in statm is the address space in use, in pages: 1000 pages of 4096 bytes
    // plus 1000000 bytes of room make a bound of 5096000. Only the soft limit is lowered, so that
    // the destructor may raise it again.
    const rlimit bound{pages * static_cast<size_t>(sysconf(_SC_PAGESIZE)) + bytes, RLIM_INFINITY};
    EXPECT_EQ(setrlimit(RLIMIT_AS, &bound), 0);
}

RoomBound::~RoomBound() {
    const rlimit unbound{RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &unbound);
}

fs::path SourceDir() {
    // Found from the program, which lies in a build folder below the root.
    fs::path folder = fs::canonical("/proc/self/exe").parent_path();
    while (!fs::exists(folder / "CMakePresets.json") && folder != folder.root_path()) folder = folder.parent_path();
    return folder;
}

TempDir::TempDir() {
    std::string pattern = fs::temp_directory_path() / "rollcall-test-XXXXXX";
    // mkdtemp replaces the X's in place, so afterwards the pattern holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder.");
    _path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

LogRecorder::LogRecorder()
    : _listener([this](Level level, std::string_view line) {
          (level == Level::Error ? _errors : level == Level::Warning ? warnings : infos).emplace_back(line);
      }) {}

LogRecorder::~LogRecorder() {
    for (const std::string& error : _errors) ADD_FAILURE() << "Logged error: " << error;
}

std::vector<std::string> LogRecorder::TakeErrors() {
    return std::exchange(_errors, {});
}

TestEngine::TestEngine(std::uint64_t seed)
    : engine({.contentRoots = {SourceDir() / "tests/content", SourceDir() / "content"},
              .dataDir = dataDir.path(),
              .seed = seed}) {
    engine::Scenes::Create("Test");
}

void TestEngine::Step(int frames, float secondsEach) {
    for (int i = 0; i < frames; ++i) engine.Step(secondsEach);
}

void TestEngine::RunFor(float seconds, float secondsEach) {
    // 0.2 s at 0.02 s a frame makes 10 frames; rounding keeps a quotient just below 10 from losing
    // one.
    Step(engine::Math::RoundToInt(seconds / secondsEach), secondsEach);
}

engine::SceneObject& TestEngine::Spawn(const std::string& json, engine::Transform* parent) {
    const std::string path = "Spawned" + std::to_string(++_spawned);
    engine::Content::Put(path, json);
    return *engine::Instantiate(engine::Content::Load<engine::SceneObject>(path), parent);
}

}  // namespace test
