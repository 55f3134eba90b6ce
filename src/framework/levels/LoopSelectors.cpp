/*
 * Turns the saved level number, or a random draw, into the index that LevelManager loads. Both
 * selectors rely on the loop and the level lists that StartScene has brought up to date.
 */
#include "framework/levels/LoopSelectors.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/levels/LevelManager.h"

namespace rollcall {
namespace {

// Needs a count of at least 2 when `previous` is in range, as no other index exists otherwise; the
// caller checks this.
int DrawOtherThan(int previous, int count) {
    constexpr int MostDraws = 10'000;
    for (int draws = 0; draws < MostDraws; ++draws) {
        if (const int index = engine::Random::Range(0, count); index != previous) return index;
    }
    engine::Log::Error("Can't leave while loop!");
    return 0;
}

}  // namespace

int RepeatLoop::GetIndex(LevelManager& levelManager) {
    const int number = std::max(levelManager.levelNumSaveProperty.value(), 0);
    // With 3 loopable levels, number 10 gives 10 % 3 = 1.
    return levelManager.loop() == 1 ? number : number % levelManager.loopableCount();
}

int RandomLoopAfterFirstLoop::GetIndex(LevelManager& levelManager) {
    const int count = levelManager.loopableCount();
    int index = levelManager.levelPrevPlayedIndex.value();
    if (levelManager.loop() == 1 || count < 2) {
        index = levelManager.loop() == 1 ? levelManager.levelNumber() : 0;
        levelManager.selectedRandomLevel = false;
    } else if (levelManager.levelPrevPlayedIndexWin.value() || index < 0 || index >= count) {
        // Reached after a win or when the saved index does not fit the list; otherwise the saved
        // index stands and the level is replayed.
        index = DrawOtherThan(index, count);
        levelManager.selectedRandomLevel = true;
    }
    levelManager.levelPrevPlayedIndex.setValue(index);
    return index;
}

}  // namespace rollcall
