#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class Asset;

// The component and asset types that content may name. It is a service; each folder has one function that fills it.
class TypeRegistry {
public:
    using FileLoader = std::function<std::unique_ptr<Asset>(const std::string& bytes)>;

    // Each under its class name, without namespaces.
    template <class... Types>
    void Add() {
        (AddAs<Types>(NameOf(typeid(Types))), ...);
    }
    // For a class whose name is taken.
    template <class T>
    void AddAs(std::string name) {
        Add(std::move(name), []() -> std::unique_ptr<Object> { return std::make_unique<T>(); });
    }
    // For files that are not JSON, by their ending (".svg"). The loader throws a ContentError for a broken one.
    void AddFileType(std::string ending, FileLoader loader);

    // Null for a name that is not registered.
    std::unique_ptr<Object> Make(std::string_view name) const;
    const FileLoader* FindFileType(std::string_view path) const;

    static std::string NameOf(const std::type_info& type);

private:
    using Maker = std::unique_ptr<Object> (*)();
    void Add(std::string name, Maker make);

    std::map<std::string, Maker, std::less<>> _makers;
    std::map<std::string, FileLoader> _fileTypes;
};

// Called by every engine as it starts.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine
