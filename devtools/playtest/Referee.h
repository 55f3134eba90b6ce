#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Json.h"
#include "playtest/Stage.h"

namespace playtest {

// Watches the game, and tells of each run once it is decided.
class Referee {
public:
    // Long enough for a window to fade in, a no-thanks button to wait its turn and a level to load. In game seconds,
    // which stand still while a video or an interstitial plays.
    static constexpr float MostSecondsTrapped = 10;

    // With `patience`, a run that has had no outcome for that many seconds has stalled. Whatever the patience, so has
    // one whose screen has offered no way on for `MostSecondsTrapped`.
    explicit Referee(std::optional<float> patience) : _patience(patience) {}

    // After each frame of that length; a report when a run has just ended or stalled.
    std::optional<engine::Json> Watch(float seconds);
    // Digests the player's path and the outcomes.
    std::string hash() const;
    // The longest that the screen has gone without a way on.
    float mostSecondsTrapped() const { return _mostTrapped; }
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
    // How long the screen has offered no way on, after this frame.
    float Trapped(const std::optional<Stage>& stage);
    engine::Json Report(const std::optional<Stage>& stage, const char* outcome);
    void Digest(std::int64_t value);

    std::optional<float> _patience;
    engine::Ref<rollcall::Level> _level;
    Run _run;
    float _sinceOutcome = 0;
    bool _hasWayOn = true;
    float _trapped = 0, _mostTrapped = 0;
    float _untilNextLook = 0, _gameTime = 0;
    int _windowsShown = 0;
    std::uint64_t _hash = 0xcbf29ce484222325;
};

}  // namespace playtest
