#pragma once

#include <algorithm>
#include <limits>

#include "framework/AppVersion.h"
#include "framework/QJStr.h"
#include "framework/save/SaveProperty.h"

namespace rollcall {

// The number of the level to play, counting from 0.
class LevelNumSaveProperty : public SaveProperty<int> {
public:
    std::string key() const override { return QJStr::Level; }
    int defaultValue() const override { return 0; }

    // Whatever the file holds, never negative and safe to add 1 to.
    int number() { return std::clamp(value(), 0, std::numeric_limits<int>::max() - 1); }
};

// Which level was played last; -1 for none.
class LevelPrevPlayedIndexSaveProperty : public SaveProperty<int> {
public:
    std::string key() const override { return QJStr::LevelPrevPlayed; }
    int defaultValue() const override { return -1; }
};

// Whether the level played last was won.
class LevelPrevPlayedIndexWinSaveProperty : public SaveProperty<bool> {
public:
    std::string key() const override { return QJStr::LevelPrevPlayedWin; }
    bool defaultValue() const override { return true; }
};

// The gem balance.
class SoftCurrencyAmountSaveProperty : public SaveProperty<int> {
public:
    std::string key() const override { return QJStr::SoftCurrencyAmount; }
    int defaultValue() const override { return 0; }
};

// The music switch.
class MusicEnabledSaveProperty : public SaveProperty<bool> {
public:
    std::string key() const override { return "Music"; }
    bool defaultValue() const override { return true; }
};

// The sound switch.
class SoundsEnabledSaveProperty : public SaveProperty<bool> {
public:
    std::string key() const override { return "Sounds"; }
    bool defaultValue() const override { return true; }
};

// The vibration switch.
class HapticEnabledSaveProperty : public SaveProperty<bool> {
public:
    std::string key() const override { return "Haptic"; }
    bool defaultValue() const override { return true; }
};

// How well the player has been doing, as the difficulty tuner sees it.
class GameComplexityTunerBiasSaveProperty : public SaveProperty<float> {
public:
    std::string key() const override { return "GameComplexityTunerBias"; }
    float defaultValue() const override { return 1; }
};

// The version of the app that ran last.
class LastRunAppVersionSaveProperty : public SaveProperty<std::string> {
public:
    std::string key() const override { return "LastRunAppVersion"; }
    std::string defaultValue() const override { return AppVersion::version(); }
};

}  // namespace rollcall
