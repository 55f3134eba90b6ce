#pragma once

#include <optional>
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
    // Absent, and left out of the save, until its first index comes.
    using Indexes = std::optional<std::vector<int>>;
    void AddOnce(Indexes& indexes, int index);

    Indexes _promptedIndexes;
    Indexes _passedIndexes;
};

class BonusLevelsSaveData : public SavePropertyData<BonusLevelsRecord> {
public:
    using SaveData = BonusLevelsRecord;

    std::string key() const override { return "BonusLevels"; }
};

}  // namespace rollcall

// Written and read by BonusLevelsSaveData.cpp alone, so that whatever keeps the record needs only this header.
extern template engine::Json engine::ToJson(const rollcall::BonusLevelsRecord&);
extern template void engine::FromJson(rollcall::BonusLevelsRecord&, const engine::Json&, std::string_view);
