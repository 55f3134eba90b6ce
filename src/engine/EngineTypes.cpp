/*
 * Fills one TypeRegistry with the types of the engine. LayerTable is added here directly; the
 * other types come from one Register function per subsystem, so a subsystem's own list stays
 * beside its code. A new subsystem needs both its include and a call in this function.
 */
#include "engine/animation/internal/AnimationTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/internal/AudioTypes.h"
#include "engine/camera/internal/CameraTypes.h"
#include "engine/canvas/internal/CanvasTypes.h"
#include "engine/debug/internal/DebugTypes.h"
#include "engine/inject/Context.h"
#include "engine/particles/internal/ParticleTypes.h"
#include "engine/physics/internal/PhysicsTypes.h"
#include "engine/render/internal/RenderTypes.h"
#include "engine/scene/internal/LayerTable.h"
#include "engine/tween/TweenAnimation.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<LayerTable>();
    RegisterTweenTypes(types);
    RegisterRenderTypes(types);
    RegisterAnimationTypes(types);
    RegisterCameraTypes(types);
    RegisterParticleTypes(types);
    RegisterCanvasTypes(types);
    RegisterDebugTypes(types);
    RegisterInjectTypes(types);
    RegisterPhysicsTypes(types);
    RegisterAudioTypes(types);
}

}  // namespace engine
