#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Json.h"
#include "playtest/Stage.h"

namespace playtest {

// Watches the game, and tells of each run once it is decided.
class Referee {
public:
    // With `patience`, a run that has had no outcome for that many seconds has stalled.
    explicit Referee(std::optional<float> patience) : _patience(patience) {}

    // After each frame of that length; a report when a run has just ended.
    std::optional<engine::Json> Watch(float seconds);
    // Digests the player's path and the outcomes.
    std::string hash() const;
    // How many windows have finished coming up.
    int windowsShown() const { return _windowsShown; }

private:
    struct Run {
        int level = 0;
        bool bonus = false;
        engine::Json vehicles = engine::Json::Array();
        int captured = 0;
        int lost = 0;
        int aboard = 0;
        float seconds = 0;
        bool reported = false;
    };

    void Begin(const Stage& stage);
    void Follow(const Stage& stage, float seconds);
    engine::Json Report(const std::optional<Stage>& stage, const char* outcome);
    void Digest(std::int64_t value);

    std::optional<float> _patience;
    engine::Ref<rollcall::Level> _level;
    Run _run;
    float _sinceOutcome = 0;
    int _windowsShown = 0;
    std::uint64_t _hash = 0xcbf29ce484222325;
};

}  // namespace playtest
