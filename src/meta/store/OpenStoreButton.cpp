/*
 * Passes clicks on its button on as a signal, and starts or stops the beckoning of the store icon.
 */
#include "meta/store/OpenStoreButton.h"

#include "engine/assets/Fields.h"
#include "meta/common/RewardEffects.h"

namespace rollcall {

void OpenStoreButton::Describe(engine::Fields& f) {
    f.required("_btn", _btn).required("_imgStore", _imgStore);
}

void OpenStoreButton::OnStart() {
    _btn->onClick.AddListener([this] { onClick.Dispatch(); });
}

void OpenStoreButton::Shake() {
    RewardEffects::Beckon(_imgStore->transform(), 5, _imgStore);
}

void OpenStoreButton::StopShake() {
    // Names the same transform and image as Shake, so the stop matches the start.
    RewardEffects::StopBeckoning(_imgStore->transform(), _imgStore);
}

}  // namespace rollcall
