#pragma once

#include <vector>

#include "framework/save/SaveProperty.h"

namespace rollcall {

// Which bonus levels have been offered and which have been played, by index.
class BonusLevelsRecord : public SaveData<BonusLevelsRecord> {
public:
    void Describe(engine::Fields& f);

    bool IsPrompted(int index) const;
    void SetPrompted(int index);
    bool IsPassed(int index) const;
    void SetPassed(int index);

private:
    void AddOnce(std::vector<int>& indexes, int index);

    std::vector<int> _promptedIndexes;
    std::vector<int> _passedIndexes;
};

class BonusLevelsSaveData : public SavePropertyData<BonusLevelsRecord> {
public:
    using SaveData = BonusLevelsRecord;

    std::string key() const override { return "BonusLevels"; }
};

}  // namespace rollcall
