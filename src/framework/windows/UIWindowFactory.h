#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/Object.h"
#include "engine/inject/MemoryPool.h"
#include "framework/windows/UIWindow.h"

namespace engine {
class AssetRef;
class Injector;
class Transform;
}  // namespace engine

namespace rollcall {

class SignalHub;
class WindowContainer;

// Makes injected copies of templates under a parent.
template <class T>
class TemplateFactoryEx : public engine::Factory {
public:
    T* Create(const T* original, engine::Transform* parent) const {
        if (!original)
            throw std::invalid_argument(
                fmt::format("Null prefab given to factory create method when instantiating object with type '{}'.",
                            engine::TypeName(typeid(T))));
        return container->Instantiate(*original, parent);
    }
};

// The same, at the scene's root.
template <class T>
class TemplateFactorySelf : public TemplateFactoryEx<T> {
public:
    T* Create(const T* original) const { return TemplateFactoryEx<T>::Create(original, nullptr); }
};

// Makes windows, by default under the window container, and announces each on IUIWindowSignals::Created.
class UIWindowFactory : public TemplateFactoryEx<UIWindow> {
public:
    void Inject(engine::Injector& in) override;

    // At once. Null if the window is no TWindow.
    template <class TWindow>
    TWindow* Create(const UIWindow* original, engine::Transform* parent = nullptr) {
        return dynamic_cast<TWindow*>(CreateNow(original, parent));
    }
    // These two call back in a later frame, with the window injected and still inactive.
    template <class TWindow>
    void Create(std::string_view id, std::function<void(TWindow*)> onCreated) {
        if (const engine::AssetRef* reference = FindTemplate(id)) Create<TWindow>(*reference, std::move(onCreated));
    }
    template <class TWindow>
    void Create(const engine::AssetRef& reference, std::function<void(TWindow*)> onCreated,
                engine::Transform* parent = nullptr) {
        CreateLater(reference, parent, engine::KindOf<TWindow>(),
                    [call = std::move(onCreated)](UIWindow* window) { call(dynamic_cast<TWindow*>(window)); });
    }

    SignalHub* hub = nullptr;
    WindowContainer* windowContainer = nullptr;

private:
    static const engine::AssetRef* FindTemplate(std::string_view id);
    UIWindow* CreateNow(const UIWindow* original, engine::Transform* parent);
    void CreateLater(const engine::AssetRef& reference, engine::Transform* parent, engine::ObjectKind kind,
                     std::function<void(UIWindow*)> onCreated);
};

}  // namespace rollcall
