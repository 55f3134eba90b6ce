/*
 * Keeps two lists of level indexes that are handled alike, and saves the record whenever an index
 * is new to its list. A save property must have been set on the record first, as DispatchChange
 * calls straight into it.
 */
#include "framework/save/BonusLevelsSaveData.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace rollcall {
namespace {

// An absent list counts as holding nothing, so asking never creates one.
bool Holds(const std::optional<std::vector<int>>& indexes, int index) {
    return indexes && std::ranges::find(*indexes, index) != indexes->end();
}

}  // namespace

void BonusLevelsRecord::Describe(engine::Fields& f) {
    f("_promptedIndexes", _promptedIndexes)("_passedIndexes", _passedIndexes);
}

bool BonusLevelsRecord::IsPrompted(int index) const {
    return Holds(_promptedIndexes, index);
}

void BonusLevelsRecord::SetPrompted(int index) {
    AddOnce(_promptedIndexes, index);
}

bool BonusLevelsRecord::IsPassed(int index) const {
    return Holds(_passedIndexes, index);
}

void BonusLevelsRecord::SetPassed(int index) {
    AddOnce(_passedIndexes, index);
}

void BonusLevelsRecord::AddOnce(Indexes& indexes, int index) {
    if (!indexes) indexes.emplace();
    // A repeated index ends here: it is not stored twice, and neither a save nor a change signal
    // follows.
    if (Holds(indexes, index)) return;
    indexes->push_back(index);
    DispatchChange();
}

}  // namespace rollcall

template engine::Json engine::ToJson(const rollcall::BonusLevelsRecord&);
template void engine::FromJson(rollcall::BonusLevelsRecord&, const engine::Json&, std::string_view);
