/*
 * Adds the seven end games to the type registry, each as its view and installer together with the
 * row, column, matrix or multiplier types listed for it. The shared bases PayoutGroup and
 * GemsMultiplier are left out. The header only forward-declares the registry, so callers don't
 * pull in the end games' own headers.
 */
#include "finale/FinaleTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "finale/BlocksEndGame.h"
#include "finale/CountersEndGame.h"
#include "finale/RhombusEndGame.h"
#include "finale/RingsEndGame.h"
#include "finale/SpheresEndGame.h"
#include "finale/StairsEndGame.h"
#include "finale/WallsEndGame.h"

namespace rollcall {

void RegisterFinaleTypes(engine::TypeRegistry& types) {
    types.Add<BlocksEndGameView, BlocksEndGameInstaller, BlocksRow, BlockMultiplier>();
    types.Add<CountersEndGameView, CountersEndGameInstaller, CountersRow, CounterMultiplier, MultiplierText>();
    types.Add<RhombusEndGameView, RhombusEndGameInstaller, RhombusMatrix, RhombusMultiplier>();
    types.Add<RingsEndGameView, RingsEndGameInstaller, RingsCol, RingMultiplier>();
    types.Add<SpheresEndGameView, SpheresEndGameInstaller, SpheresMatrix, SphereMultiplier>();
    types.Add<WallsEndGameView, WallsEndGameInstaller, WallsRow>();
    types.Add<StairsEndGameView, StairsEndGameInstaller, StairMultiplier>();
}

}  // namespace rollcall
