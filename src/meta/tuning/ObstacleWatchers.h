#pragma once

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/levels/Level.h"
#include "meta/tuning/Watchers.h"

namespace rollcall {

class Barrier;
class Destructible;
class Trap;

// Gives points for each obstacle of one kind below the level's "Items", and takes as many away for each wrong choice.
template <class T>
class WrongBrakeItemsWatcherGCT : public WatcherGCT {
public:
    Points GetPoints() override {
        const float possible = pointsPerWrongBrake * static_cast<float>(_all.size());
        return Checked(possible - _collectedNegativePoints, possible);
    }
    void CollectNegativePoints() { _collectedNegativePoints += pointsPerWrongBrake; }

    float pointsPerWrongBrake = 3;

protected:
    // Finds the obstacles and starts to listen; not called for a level without "Items".
    virtual void Initialize() = 0;

    std::vector<T*> _all;
    engine::Transform* _items = nullptr;

private:
    void OnLevelReady(Level* level) override {
        _items = level->transform().Find(GCStr::Items);
        if (!_items) return engine::Log::Error("Couldn't find 'Items' in {}.", level->name());
        Initialize();
    }

    float _collectedNegativePoints = 0;
};

// It is wrong to break a pane when no other in its row costs more.
class GlassWatcherGCT : public WrongBrakeItemsWatcherGCT<Destructible> {
    void Initialize() override;
    void OnTouchBarrier(Barrier* barrier);
};

// It is wrong to hit a wall of a "TwoWalls" group when no other in the group costs more.
class TwoWallsWatcherGCT : public WrongBrakeItemsWatcherGCT<engine::Transform> {
    void Initialize() override;
    void OnTouchBarrier(Barrier* barrier);
};

// It is wrong to touch a trap, unless it carries a CanBeTouchedGCT.
class TrapWatcherGCT : public WrongBrakeItemsWatcherGCT<Trap> {
    void Initialize() override;
};

}  // namespace rollcall
