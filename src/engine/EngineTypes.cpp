#include "engine/animation/AnimationTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/debug/DebugTypes.h"
#include "engine/inject/Context.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/LayerTable.h"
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
