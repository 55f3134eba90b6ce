#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "framework/levels/LevelsCollection.h"

namespace engine {
class Fields;
class Injector;
}  // namespace engine

namespace rollcall {

class GCGameConfigs;
class LevelsGroup;
class VehicleDummy;

// Indexes into the whole level list, both included; -1 for what was not found.
struct LevelRange {
    int first = -1;
    int last = -1;

    friend bool operator==(LevelRange, LevelRange) = default;
};

// The game's level list, made of groups.
class GCLevelsCollection : public LevelsCollectionWithSeasons {
public:
    void Describe(engine::Fields& f) override;
    void Verify() override;
    void Inject(engine::Injector& in) override;
    void Construct() override { Refresh(); }
    // Takes up the choice between main and alternative lists, which then holds for every answer until the next call.
    void Refresh() override;

    const std::vector<engine::AssetRef>& levelsRef() const override;
    std::vector<engine::AssetRef> GetLoopableLevelsRef() const override;
    std::vector<engine::AssetRef> GetLevelRefsBySeason(const std::string& season) const override;
    std::string GetSeasonForLevelIndex(int levelIndex) const override;

    const LevelsGroup* GetGroupByLevelIndex(int levelIndex) const;
    const LevelsGroup* GetGroupByLevelRef(const engine::AssetRef& level) const;
    int GetLevelIndexInGroup(int levelIndex) const;
    LevelRange GetLevelIndexesForGroup(const LevelsGroup& group) const;
    LevelRange GetLevelIndexesForDummyToOpen(const VehicleDummy* dummy) const;
    LevelRange GetLevelIndexesForGiftDummy(const VehicleDummy* dummy) const;

    GCGameConfigs* gameConfigs = nullptr;

private:
    std::vector<engine::AssetRef> Concatenate(bool loopableOnly) const;
    int IndexOf(const engine::AssetRef& level) const;

    std::vector<LevelsGroup*> _groups;
    bool _alt = false;
    mutable std::vector<engine::AssetRef> _allRefsCached;
};

}  // namespace rollcall
