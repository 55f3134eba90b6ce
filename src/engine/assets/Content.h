#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

// Loads what is authored, by its path below the content folder; ".json" is left out, other endings are not.
// What these return lives as long as the engine. A file that is wrong throws a ContentError.
//
// A JSON file with a "type" is an Asset, and its other keys are that type's fields. Any other is a template:
//
//   { "name": "Gate", "position": [0, 0, 20], "rotation": [0, 90, 0], "scale": 2, "active": true, "layer": "Barrier",
//     "FallingGate": { "_sensor": "Sensor", "_sacrificeAmount": 3 },     a capital letter starts a component
//     "BoxCollider": [ {...}, {...} ],                                   several of one type
//     "children": [
//       { "template": "@Items/Wall", "Wall": { "_sacrificeAmount": 2 },  places another template and changes fields,
//         "overrides": { "Bricks/Top": { "active": false } } },          also on objects inside it, or adds to them
//       { "template": "@Items/Gem", "repeat": { "count": 5, "step": [0, 0, 2] } } ] }
//
// "repeat" may also "turn" each copy (Euler angles, about the parent's origin), and a list of them makes a grid.
// A reference is a path from the component's own object (".", "Model/Sensor", "../Door", "Wall[1]" for the second of
// that name), from the file's root ("/Camera"), or another file ("@Vehicles/Car"). In a list of references "Seats/*"
// stands for all children and a repeated name for all that bear it. An asset may be written in place of its reference.
namespace engine::Content {

// The asset, the template's root, or the root's component of that kind; null if there is no such file.
Object* Find(std::string_view path, ObjectKind kind);
// The files that Find was asked for and did not find, by name with their ending, sorted: what the game looks for
// and goes on without.
std::vector<std::string> Missed();
// The same, but a missing file is an error too.
Object& Load(std::string_view path, ObjectKind kind);
// Those files directly in a folder that are of the kind, by name.
std::vector<Object*> LoadFolder(std::string_view folder, ObjectKind kind);

template <class T>
T* Find(std::string_view path) {
    return dynamic_cast<T*>(Find(path, KindOf<T>()));
}
template <class T>
T& Load(std::string_view path) {
    return dynamic_cast<T&>(Load(path, KindOf<T>()));
}
template <class T>
std::vector<T*> LoadFolder(std::string_view folder) {
    std::vector<T*> found;
    for (Object* object : LoadFolder(folder, KindOf<T>())) found.push_back(dynamic_cast<T*>(object));
    return found;
}

bool Exists(std::string_view path);
// The paths of all loadable files in and below a folder ("" for all), sorted.
std::vector<std::string> List(std::string_view folder);
// A file's bytes, without loading it; nothing when no file stands there. Only a plain file of at most 1 MB is read:
// anything else (a link, a pipe, a device, a folder, a file that cannot be read or is larger) throws a ContentError
// that names the file and says what it is.
std::optional<std::string> Read(std::string_view path);
// Adds a file held in memory, which hides one on disk. For tests and tools, before that path is first loaded.
void Put(std::string path, std::string text);

}  // namespace engine::Content
