#pragma once

#include "engine/inject/MemoryPool.h"
#include "engine/scene/Scenes.h"

namespace rollcall {

// Makes a new object in its container's scene that carries one T, injected before it wakes.
template <class T>
class SceneObjectWithComponentFactory : public engine::Factory {
public:
    T* Create(std::string name) {
        const engine::Scenes::Within within(container->scene());
        return engine::SceneObject::Create(std::move(name))->AddComponent<T>([this](T& made) {
            container->Inject(made);
        });
    }
};

}  // namespace rollcall
