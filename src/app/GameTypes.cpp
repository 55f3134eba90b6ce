#include "app/GameTypes.h"

namespace rollcall {

void RegisterGameTypes([[maybe_unused]] engine::TypeRegistry& types) {}

}  // namespace rollcall
