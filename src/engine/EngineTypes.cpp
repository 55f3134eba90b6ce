#include "engine/assets/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/LayerTable.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<LayerTable>();
    RegisterRenderTypes(types);
}

}  // namespace engine
