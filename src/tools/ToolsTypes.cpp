/*
 * Adds the tool types to the registry it is given, in small groups of related types, and keeps no
 * state of its own. Camera components and the Sound asset go through the same call.
 */
#include "tools/ToolsTypes.h"

#include "tools/audio/Sound.h"
#include "tools/cameras/CameraShake.h"
#include "tools/cameras/HandheldCamera.h"
#include "tools/cameras/PanAndZoom.h"
#include "tools/canvas/ConsistentScaleAppearanceAnimation.h"
#include "tools/canvas/ScreenAdapters.h"
#include "tools/canvas/Wobbler.h"
#include "tools/input/EventCatcher.h"
#include "tools/input/EventCatcherRepeater.h"
#include "tools/pools/AutoDestroy.h"
#include "tools/pools/ParticleSystemMemoryPoolItem.h"
#include "tools/scene/RadiusEdgeMover.h"
#include "tools/scene/TweenAnimationSequence.h"

namespace rollcall {

void RegisterToolsTypes(engine::TypeRegistry& types) {
    types.Add<CameraShake, HandheldCamera, PanAndZoom>();
    types.Add<CanvasScalerAdaptByScreenRatio, ScreenSafeAreaCanvasAdapter, TutorialWobble>();
    // The two belong together: the animation looks for the item component on each object it
    // scales, to learn its delay and whether to skip it.
    types.Add<ConsistentScaleAppearanceAnimation, ConsistentScaleAppearanceAnimationItem>();
    types.Add<EventCatcher, EventCatcherRepeater>();
    types.Add<AutoDestroy, ParticleSystemMemoryPoolItem>();
    types.Add<RadiusEdgeMover, TweenAnimationSequence>();
    types.Add<Sound>();
}

}  // namespace rollcall
