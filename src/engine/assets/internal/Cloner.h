#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Copies trees and assets through their field lists. Internal; the game calls Instantiate and Copy.
class Cloner {
public:
    // The copy has not woken yet.
    static SceneObject& Clone(const SceneObject& original, Scene& scene, Transform* parent);
    static std::unique_ptr<Asset> Clone(const Asset& original);
    static Object* Counterpart(Object* object) { return object && object->_twin ? object->_twin : object; }

private:
    static SceneObject& CopyTree(const SceneObject& original, Scene& scene, std::vector<const Object*>& originals);
    static std::unique_ptr<Object> MakeAnother(const Object& original);
};

}  // namespace engine
