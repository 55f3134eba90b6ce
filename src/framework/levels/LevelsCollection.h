#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"

namespace rollcall {

// The levels in play order.
class LevelsCollection : public engine::Asset {
public:
    // Called at the start of every level load: the one moment at which the lists may change.
    virtual void Refresh() {}
    virtual const std::vector<engine::AssetRef>& levelsRef() const = 0;
    // Those that come round again after the first pass; each is in the whole list too.
    virtual std::vector<engine::AssetRef> GetLoopableLevelsRef() const = 0;
};

class LevelsCollectionWithSeasons : public LevelsCollection {
public:
    // Both are empty when there is no such season.
    virtual std::vector<engine::AssetRef> GetLevelRefsBySeason(const std::string& season) const = 0;
    virtual std::string GetSeasonForLevelIndex(int levelIndex) const = 0;
};

class BonusLevelsCollection : public engine::Asset {
public:
    void Describe(engine::Fields& f) override;
    const std::vector<engine::AssetRef>& levelsRef() const { return _levelsRef; }

private:
    std::vector<engine::AssetRef> _levelsRef;
};

}  // namespace rollcall
