#include "app/GameTypes.h"

#include "framework/FrameworkTypes.h"

namespace rollcall {

void RegisterGameTypes(engine::TypeRegistry& types) {
    RegisterFrameworkTypes(types);
}

}  // namespace rollcall
