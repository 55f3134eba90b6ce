#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

// Authored data that is no scene object: a JSON file with a "type", a picture, or an object written in place of a
// reference. Each is loaded once, shared by all who name it, and lives as long as the engine.
class Asset : public Object {
public:
    // The file's name without folder or ending.
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    // Below the content folder; empty for one made by code.
    const std::string& path() const { return _path; }

private:
    friend class ContentStore;
    friend class Cloner;

    std::string _name;
    std::string _path;
};

// A private copy of a loaded asset's authored fields.
std::unique_ptr<Asset> CopyAsset(const Asset& original);
template <std::derived_from<Asset> T>
std::unique_ptr<T> Copy(const T& original) {
    return std::unique_ptr<T>(static_cast<T*>(CopyAsset(original).release()));
}

}  // namespace engine
