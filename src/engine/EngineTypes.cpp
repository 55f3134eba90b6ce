#include "engine/assets/TypeRegistry.h"
#include "engine/scene/LayerTable.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<LayerTable>();
}

}  // namespace engine
