#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "framework/base/CoreView.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace rollcall {

class Level;

// The base of what is placed in a level.
class LevelItem : public CoreView {
public:
    // A second call is an error.
    void Destroy(float t = 0) override;
    Level* level() const;

    // Of the renderers below it, relative to its pivot; worked out once.
    engine::Bounds bounds() { return GetBounds(); }
    engine::Bounds GetBounds(bool cached = true, const std::vector<engine::Renderer*>& except = {});
    void CacheBounds(const std::vector<engine::Renderer*>& except = {});

private:
    engine::Bounds _cachedBounds;
    mutable Level* _cachedLevel = nullptr;
};

// Carried by what finishes the level when it enters the finish trigger.
class IFinisher {
public:
    virtual ~IFinisher() = default;
    virtual bool canFinish() const { return true; }
};

// On the finish line's trigger.
class FinishTriggerEnter : public LevelItem {
private:
    void OnCreate() override;
};

}  // namespace rollcall
