/*
 * Maps type names to functions that make an object, and file endings to loaders, so that content
 * can name what it wants built.
 */
#include "engine/assets/TypeRegistry.h"

namespace engine {

void TypeRegistry::Add(std::string name, Maker make) {
    const auto [entry, isNew] = _makers.emplace(std::move(name), make);
    // The same maker again changes nothing; a different one under a taken name is an error.
    if (!isNew && entry->second != make) throw std::logic_error("Two types are called " + entry->first + ".");
}

void TypeRegistry::AddFileType(std::string ending, FileLoader loader) {
    _fileTypes[std::move(ending)] = std::move(loader);
}

std::unique_ptr<Object> TypeRegistry::Make(std::string_view name) const {
    const auto found = _makers.find(name);
    if (found == _makers.end()) return nullptr;
    auto made = found->second();
    // Remembered so that Cloner can make another of the same type.
    made->_make = found->second;
    return made;
}

const TypeRegistry::FileLoader* TypeRegistry::FindFileType(std::string_view path) const {
    for (const auto& [ending, loader] : _fileTypes) {
        if (path.ends_with(ending)) return &loader;
    }
    return nullptr;
}

std::string TypeRegistry::NameOf(const std::type_info& type) {
    const std::string name = TypeName(type);
    // The search starts at the first '<' and goes back, so namespaces inside template arguments
    // are not cut at.
    const size_t colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace engine
