#pragma once

#include "framework/config/AbTestController.h"

namespace rollcall {

class GCGameConfigs;

// The two numbers of levels per theme that are being compared.
inline constexpr int UsualThemesStep = 3;
inline constexpr int LongThemesStep = 5;

// An A/B test of the game's switches. It changes them in memory only, and its control group changes nothing.
class GCAbTestController : public AbTestController {
public:
    void Inject(engine::Injector& in) override;

    GCGameConfigs* gameConfigs = nullptr;

protected:
    void SetDefault() override { SetAll(false); }
    void EnableAll() override { SetAll(true); }
    // Puts every switch of the test to its tried value, or back.
    virtual void SetAll(bool on) = 0;

    static SwitchCommandInfo SwitchCommand(std::string command, int lastVariant);
};

// The test that is running: do the seven end games, or the alternative levels, keep players longer?
class AbTest_NewAdditions3 final : public GCAbTestController {
public:
    enum Variants { Control, MultiEndingSequences, AltLevels };

    std::string gameKey() const override { return "AB_NewAdditions3"; }

private:
    std::string Process() override;
    void SetAll(bool on) override;
    std::string GetEnableAllCommandInfo() const override { return "ab4all"; }
    SwitchCommandInfo GetSwitchCommandInfo() const override { return SwitchCommand("ab4", AltLevels); }
};

// Tries the difficulty tuner, sound, and themes that last longer.
class AbTest_AiSoundEnvy final : public GCAbTestController {
public:
    enum Variants { Control, AI, Sound, ChangingEnvironmentsEvery5Levels };

    std::string gameKey() const override { return "AB_AiSoundEnvy"; }

private:
    std::string Process() override;
    void SetAll(bool on) override;
    std::string GetEnableAllCommandInfo() const override { return "abAll"; }
    SwitchCommandInfo GetSwitchCommandInfo() const override {
        return SwitchCommand("ab", ChangingEnvironmentsEvery5Levels);
    }
};

// Tries faster vehicles, gems for spare characters, and calmer crashes.
class AbTest_NewAdditions final : public GCAbTestController {
public:
    enum Variants { Control, IncreaseSpeed, FullTitleAdjustment, DisableShakeAndSlowMo };

    std::string gameKey() const override { return "AB_NewAdditions"; }

private:
    std::string Process() override;
    void SetAll(bool on) override;
    std::string GetEnableAllCommandInfo() const override { return "ab2all"; }
    SwitchCommandInfo GetSwitchCommandInfo() const override { return SwitchCommand("ab2", DisableShakeAndSlowMo); }
};

// Tries bonus levels, with and without a video, and the season display.
class AbTest_NewAdditions2 final : public GCAbTestController {
public:
    enum Variants { Control, BonusLevelNoRv, BonusLevelWithRv, LevelBar };

    std::string gameKey() const override { return "AB_NewAdditions2"; }

private:
    std::string Process() override;
    void SetAll(bool on) override;
    std::string GetEnableAllCommandInfo() const override { return "ab3all"; }
    SwitchCommandInfo GetSwitchCommandInfo() const override { return SwitchCommand("ab3", LevelBar); }
};

}  // namespace rollcall
