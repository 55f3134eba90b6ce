#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "framework/balance/BalanceValueCalculator.h"
#include "framework/save/SaveProperty.h"
#include "signals/TheSignal.h"

namespace engine {
class Fields;
}  // namespace engine

namespace rollcall {

// An upgrade's level, from 1, and the milestones reached within it.
class UpgradeRecord : public SaveData<UpgradeRecord> {
public:
    void Describe(engine::Fields& f);
    int level() const { return _level; }
    void setLevel(int level);
    int milestone() const { return _milestone; }
    void setMilestone(int milestone);

private:
    int _level = 1;
    int _milestone = 0;
};

class UpgradePropertySaveProperty : public SavePropertyData<UpgradeRecord> {
public:
    using SaveData = UpgradeRecord;

    explicit UpgradePropertySaveProperty(std::string key) : _key(std::move(key)) {}
    std::string key() const override { return _key; }

private:
    std::string _key;
};

// Something the player can raise, milestone by milestone and level by level, at a growing price.
class UpgradePropertyModel : public engine::Injectable {
public:
    virtual std::string id() const = 0;

    // Kept within their bounds, whatever the save file holds.
    int level() const;
    int milestone() const;
    bool isMaxLevel() const { return maxLevel > 0 && level() >= maxLevel; }
    bool isMaxMilestone() const { return milestone() >= maxMilestone; }

    // Works out maxMilestone and price for the saved level.
    void Validate();
    // One milestone, or a level when they are complete. The caller sees to the price.
    bool TryUpgrade();

    std::unique_ptr<UpgradePropertySaveProperty> saveProperty;
    UpgradePropertyConfig priceConfig;
    std::optional<UpgradePropertyConfig> milestoneConfig;
    int maxLevel = -1;  // 0 or less for no limit
    int maxMilestone = 0;
    double price = 0;
    TheSignal<> onUpgrade, onLevelUp;
};

}  // namespace rollcall

// Written and read by UpgradePropertyModel.cpp alone, so that whatever keeps the record needs only this header.
extern template engine::Json engine::ToJson(const rollcall::UpgradeRecord&);
extern template void engine::FromJson(rollcall::UpgradeRecord&, const engine::Json&, std::string_view);
