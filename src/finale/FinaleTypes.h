#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace rollcall {

void RegisterFinaleTypes(engine::TypeRegistry& types);

}  // namespace rollcall
