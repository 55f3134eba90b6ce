#pragma once

namespace rollcall {

class LevelManager;

// Picks the level: in the first loop an index into the whole list, later one into the loopable list.
class ILoopSelector {
public:
    virtual ~ILoopSelector() = default;
    virtual int GetIndex(LevelManager& levelManager) = 0;
};

// The loopable levels in their order.
class RepeatLoop : public ILoopSelector {
public:
    int GetIndex(LevelManager& levelManager) override;
};

// After the first loop any level but the last one, unless that was lost.
class RandomLoopAfterFirstLoop : public ILoopSelector {
public:
    int GetIndex(LevelManager& levelManager) override;
};

}  // namespace rollcall
