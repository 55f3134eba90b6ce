/*
 * Joins the groups' levels, in order, into one list and answers questions by index into it.
 * Refresh settles whether alternative lists are tried, and the lookups all pass that same choice
 * on, so that indexes and groups agree. A level leads to its group by a search for its reference,
 * and a group to its range by a search for its first and last references in the joined list. The
 * searches stop at the first match, so a level listed twice is answered for by its first place.
 */
#include "gameplay/levels/GCLevelsCollection.h"

#include <algorithm>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/inject/Injector.h"
#include "gameplay/levels/LevelsGroup.h"
#include "gameplay/settings/GCGameConfigs.h"
#include "gameplay/vehicles/VehicleDummy.h"

namespace rollcall {

void GCLevelsCollection::Describe(engine::Fields& f) {
    f.required("_groups", _groups);
}

// Without one there is no level to start on.
void GCLevelsCollection::Verify() {
    if (_groups.empty()) throw engine::ContentError("the levels need a group");
}

void GCLevelsCollection::Inject(engine::Injector& in) {
    in(gameConfigs);
}

void GCLevelsCollection::Refresh() {
    // Set before the list is joined, because Concatenate reads it. Without configs the main lists
    // are used.
    _alt = gameConfigs && gameConfigs->altLevelsWherePossible->value();
    _allRefsCached = Concatenate(false);
}

std::vector<engine::AssetRef> GCLevelsCollection::Concatenate(bool loopableOnly) const {
    std::vector<engine::AssetRef> levels;
    for (const LevelsGroup* group : _groups) {
        if (loopableOnly && !group->loopable()) continue;
        std::ranges::copy(group->GetLevelsRef(_alt), std::back_inserter(levels));
    }
    return levels;
}

const std::vector<engine::AssetRef>& GCLevelsCollection::levelsRef() const {
    // Serves callers that ask before Refresh has run; _alt is then still false, so the main lists
    // are joined.
    if (_allRefsCached.empty()) _allRefsCached = Concatenate(false);
    return _allRefsCached;
}

std::vector<engine::AssetRef> GCLevelsCollection::GetLoopableLevelsRef() const {
    return Concatenate(true);
}

std::vector<engine::AssetRef> GCLevelsCollection::GetLevelRefsBySeason(const std::string& season) const {
    const auto group = std::ranges::find(_groups, season, &LevelsGroup::season);
    // An unknown season gives an empty list.
    return group == _groups.end() ? std::vector<engine::AssetRef>() : (*group)->GetLevelsRef(_alt);
}

std::string GCLevelsCollection::GetSeasonForLevelIndex(int levelIndex) const {
    const LevelsGroup* group = GetGroupByLevelIndex(levelIndex);
    return group ? group->season() : "";
}

const LevelsGroup* GCLevelsCollection::GetGroupByLevelIndex(int levelIndex) const {
    // With 25 levels, indexes 0 to 24 have a group, while -1 and 25 get null.
    if (levelIndex < 0 || levelIndex >= std::ssize(levelsRef())) return nullptr;
    return GetGroupByLevelRef(levelsRef()[levelIndex]);
}

const LevelsGroup* GCLevelsCollection::GetGroupByLevelRef(const engine::AssetRef& level) const {
    for (const LevelsGroup* group : _groups) {
        if (std::ranges::count(group->GetLevelsRef(_alt), level) > 0) return group;
    }
    return nullptr;
}

int GCLevelsCollection::GetLevelIndexInGroup(int levelIndex) const {
    const LevelsGroup* group = GetGroupByLevelIndex(levelIndex);
    // With groups of 10 and 15 levels, index 12 falls in the second, which starts at 10, so the
    // answer is 2.
    return group ? levelIndex - GetLevelIndexesForGroup(*group).first : -1;
}

int GCLevelsCollection::IndexOf(const engine::AssetRef& level) const {
    const auto found = std::ranges::find(levelsRef(), level);
    // Calls to levelsRef() return the same cached vector, which is why iterators from separate
    // calls can be compared and subtracted.
    return found == levelsRef().end() ? -1 : static_cast<int>(found - levelsRef().begin());
}

LevelRange GCLevelsCollection::GetLevelIndexesForGroup(const LevelsGroup& group) const {
    // Taking the front and back needs a level in the group, which LevelsGroup::Verify demands. For
    // groups of 10 and 15 levels the second gives 10 to 24.
    const auto& levels = group.GetLevelsRef(_alt);
    return {IndexOf(levels.front()), IndexOf(levels.back())};
}

// No vehicle is no group's: a group that names none must not answer for it.
LevelRange GCLevelsCollection::GetLevelIndexesForDummyToOpen(const VehicleDummy* dummy) const {
    if (!dummy) return {};
    const auto group = std::ranges::find(_groups, dummy, &LevelsGroup::dummyToOpen);
    return group == _groups.end() ? LevelRange() : GetLevelIndexesForGroup(**group);
}

LevelRange GCLevelsCollection::GetLevelIndexesForGiftDummy(const VehicleDummy* dummy) const {
    if (!dummy) return {};
    const auto found = std::ranges::find(_groups, dummy, &LevelsGroup::giftDummy);
    if (found == _groups.end()) return {};
    const LevelsGroup& group = **found;
    const auto [first, last] = GetLevelIndexesForGroup(group);
    // Narrows the group's range at both ends: levels 10 to 24 with margins of 2 and 3 give 12 to
    // 21. A negative margin counts as 0 and cannot widen the range.
    return {first + std::max(group.incOpenGift(), 0), last - std::max(group.decOpenGift(), 0)};
}

}  // namespace rollcall
