/*
 * Turns a window's template into a live, announced window, either directly or after loading an
 * asset. Creation by id first searches the settings for the reference, then takes the same path as
 * creation by reference. Both the direct and the loading path end in CreateNow, so Created is
 * dispatched for each window made.
 */
#include "framework/windows/UIWindowFactory.h"

#include <fmt/core.h>

#include "engine/assets/AssetRef.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/inject/Injector.h"
#include "engine/scene/Transform.h"
#include "framework/QJSgnl.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/windows/Containers.h"
#include "framework/windows/UIWindow.h"
#include "signals/SignalHub.h"

namespace rollcall {

void UIWindowFactory::Inject(engine::Injector& in) {
    TemplateFactoryEx::Inject(in);
    in(hub, windowContainer);
}

const engine::AssetRef* UIWindowFactory::FindTemplate(std::string_view id) {
    for (const auto& entry : GameCoreSettings::def()->uiWindows.templateRefs) {
        if (entry.id == id) return &entry.templateRef;
    }
    engine::Log::Error("Couldn't find window's prefab ref with id {}", id);
    // The caller's callback is then never called; the log entry is the only sign.
    return nullptr;
}

UIWindow* UIWindowFactory::CreateNow(const UIWindow* original, engine::Transform* parent) {
    UIWindow* window = TemplateFactoryEx::Create(original, parent ? parent : &windowContainer->transform());
    // Listeners hear of the window before the code that asked for it gets it back.
    hub->Get<QJSgnl::IUIWindowSignals::Created>().Dispatch(window);
    return window;
}

void UIWindowFactory::CreateLater(const engine::AssetRef& reference, engine::Transform* parent, engine::ObjectKind kind,
                                  std::function<void(UIWindow*)> onCreated) {
    const auto loaded = [=, this, onCreated = std::move(onCreated)](UIWindow& original) {
        // Checked before copying, so a wrong asset fails without leaving a window behind.
        if (!kind.matches(original))
            throw engine::ContentError(fmt::format("{} holds no {}", reference.id(), engine::TypeName(*kind.type)));
        // The parent may have been destroyed during loading; the request is then dropped without a
        // callback.
        if (parent && !parent->alive()) return;
        // Set on the loaded template itself, so that the copy starts out inactive.
        original.object().SetActive(false);
        onCreated(CreateNow(&original, parent));
    };
    // Most windows are the only way on from where they open.
    reference.LoadAsync<UIWindow>(
        loaded, [](const std::string& why) { throw engine::FatalError("A window cannot be loaded: " + why); });
}

}  // namespace rollcall
