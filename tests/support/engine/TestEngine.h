#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace test {

// The repository's root.
std::filesystem::path SourceDir();

// For the child of a death test: while it lives, the process may claim no more than `bytes` of room beyond what it
// has, as a small machine would bound it. Allocations come from one arena, as each thread would reserve one of its own.
class RoomBound {
public:
    explicit RoomBound(size_t bytes);
    ~RoomBound();
    RoomBound(const RoomBound&) = delete;
    RoomBound& operator=(const RoomBound&) = delete;
};

// A fresh folder that is removed again.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Records the log. An error that the test has not taken by the end fails it.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();

    std::vector<std::string> TakeErrors();
    std::vector<std::string> warnings;
    std::vector<std::string> infos;

private:
    std::vector<std::string> _errors;
    engine::Log::Listener _listener;
};

// An engine without devices, with one empty scene, on the shipped content with tests/content laid over it.
class TestEngine {
public:
    static constexpr float Frame = 0.02f;  // one physics step

    explicit TestEngine(std::uint64_t seed = 1);

    void Step(int frames = 1, float secondsEach = Frame);
    void RunFor(float seconds, float secondsEach = Frame);
    // An instance of the template with this text.
    engine::SceneObject& Spawn(const std::string& json, engine::Transform* parent = nullptr);

    LogRecorder log;
    TempDir dataDir;
    engine::Engine engine;

private:
    int _spawned = 0;
};

}  // namespace test
