/*
 * Holds shared names as compile-time strings, so that each is spelled in one place. Every value
 * here equals the name of its constant. It is the value that content has to match, so a constant
 * can be renamed alone, but a changed value needs the same change in the content.
 */
#pragma once

namespace rollcall {

// The names that the framework's code and content share: ids, keys, layers and folders.
struct QJStr {
    // These are plain character pointers, so == between two of them compares addresses; compare
    // through std::string_view or std::string instead.
    static constexpr const char* Main = "Main";
    static constexpr const char* Level = "Level";
    static constexpr const char* BonusLevel = "BonusLevel";
    static constexpr const char* FakeAds = "FakeAds";
    static constexpr const char* LevelPrevPlayed = "LevelPrevPlayed";
    static constexpr const char* LevelPrevPlayedWin = "LevelPrevPlayedWin";
    static constexpr const char* SoftCurrencyAmount = "SoftCurrencyAmount";
    static constexpr const char* VFX = "VFX";
    // Gem and Gems are two separate names, one letter apart, and are easily swapped.
    static constexpr const char* Gem = "Gem";
    static constexpr const char* Gems = "Gems";
    static constexpr const char* GemVFX = "GemVFX";
    static constexpr const char* SoftCurrency3D = "SoftCurrency3D";
    static constexpr const char* CurrSceneName = "CurrSceneName";
    static constexpr const char* EngineEventProvider = "EngineEventProvider";
    static constexpr const char* Revive = "Revive";
    static constexpr const char* Start = "Start";
    static constexpr const char* Fail = "Fail";
    static constexpr const char* Win = "Win";
    static constexpr const char* LevelWin = "LevelWin";
    static constexpr const char* LevelBonusWin = "LevelBonusWin";
    static constexpr const char* LevelFail = "LevelFail";
    static constexpr const char* Gameplay = "Gameplay";
    static constexpr const char* GameInfo = "GameInfo";
    static constexpr const char* UserSettings = "UserSettings";
};

}  // namespace rollcall
