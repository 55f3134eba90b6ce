#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace rollcall {

void RegisterGameplayTypes(engine::TypeRegistry& types);

}  // namespace rollcall
