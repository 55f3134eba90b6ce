/*
 * Demangles a type's name and frees the demangler's malloc'ed buffer with std::free.
 */
#include "engine/core/Object.h"

#include <cstdlib>

#include <cxxabi.h>

namespace engine {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    // A name that cannot be demangled is returned raw.
    return name ? name.get() : type.name();
}

}  // namespace engine
