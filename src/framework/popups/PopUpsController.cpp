/*
 * Keeps a pool of pop-ups for each exact type. Construct files the templates by type, Spawn reuses
 * an idle view or instantiates the template under the container, and the view's onComplete leads
 * to Despawn, which hides it and pools it again.
 */
#include "framework/popups/PopUpsController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/popups/PopUpView.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/windows/Containers.h"

namespace rollcall {

void PopUpsController::Inject(engine::Injector& in) {
    in(container);
}

void PopUpsController::Construct() {
    for (const PopUpView* original : GameCoreSettings::def()->popUps.templates) {
        // The first template of a type is kept; a later one is only logged.
        if (!_kinds.try_emplace(typeid(*original), Kind{original, {}}).second)
            engine::Log::Error("PopUp prefab type duplicate.");
    }
}

PopUpView* PopUpsController::Spawn(std::type_index type) {
    const auto found = _kinds.find(type);
    if (found == _kinds.end()) return nullptr;

    Kind& kind = found->second;
    PopUpView* view = nullptr;
    if (kind.idle.empty()) {
        view = engine::Instantiate(*kind.original, &container->transform());
    } else {
        view = kind.idle.front();
        kind.idle.erase(kind.idle.begin());
    }
    view->object().SetActive(true);
    view->onComplete.Once([this, view] { Despawn(view); });
    return view;
}

void PopUpsController::Despawn(PopUpView* popUpView) {
    const auto found = _kinds.find(typeid(*popUpView));
    popUpView->object().SetActive(false);
    if (found == _kinds.end()) return;
    std::vector<PopUpView*>& idle = found->second.idle;
    // Despawn can be called by hand as well as by onComplete. A view pooled twice would be handed
    // to two callers at once.
    if (std::ranges::find(idle, popUpView) == idle.end()) idle.push_back(popUpView);
}

}  // namespace rollcall
