/*
 * Moves a saved upgrade forward one step at a time: the milestones fill up first, then the level
 * rises and they start again. The record keeps the raw saved numbers, and level() and milestone()
 * clamp them to the current limits on each read. Validate has to run before the first TryUpgrade,
 * because maxMilestone starts at 0 and would turn that step into a level.
 */
#include "framework/balance/UpgradePropertyModel.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace rollcall {

void UpgradeRecord::Describe(engine::Fields& f) {
    f("_level", _level)("_milestone", _milestone);
}

void UpgradeRecord::setLevel(int level) {
    _level = level;
    DispatchChange();
}

void UpgradeRecord::setMilestone(int milestone) {
    _milestone = milestone;
    DispatchChange();
}

int UpgradePropertyModel::level() const {
    constexpr int Unreachable = 1'000'000;
    return engine::Math::Clamp(saveProperty->value().level(), 1, maxLevel > 0 ? maxLevel : Unreachable);
}

int UpgradePropertyModel::milestone() const {
    return engine::Math::Clamp(saveProperty->value().milestone(), 0, std::max(maxMilestone, 0));
}

void UpgradePropertyModel::Validate() {
    maxMilestone = milestoneConfig ? engine::Math::RoundToInt(std::trunc(milestoneConfig->Calculate(level()))) : 0;
    price = priceConfig.Calculate(level());
}

// With maxMilestone 3, three calls take the milestone from 0 to 3 and the fourth raises the level.
// At the top level no further milestones can be gained either.
bool UpgradePropertyModel::TryUpgrade() {
    if (isMaxLevel()) {
        engine::Log::Error("Reached max level for {}", id());
        return false;
    }
    UpgradeRecord& record = saveProperty->value();
    if (!isMaxMilestone()) {
        record.setMilestone(milestone() + 1);
    } else {
        if (milestoneConfig) record.setMilestone(0);
        record.setLevel(level() + 1);
        // The new level has its own milestone count and price, so both are worked out before the
        // signals go out.
        Validate();
        onLevelUp.Dispatch();
    }
    onUpgrade.Dispatch();
    return true;
}

}  // namespace rollcall

template engine::Json engine::ToJson(const rollcall::UpgradeRecord&);
template void engine::FromJson(rollcall::UpgradeRecord&, const engine::Json&, std::string_view);
