#include "meta/store/OpenStoreButton.h"

#include "meta/common/RewardEffects.h"

namespace rollcall {

void OpenStoreButton::OnStart() {
    _btn->onClick.AddListener([this] { onClick.Dispatch(); });
}

void OpenStoreButton::Shake() {
    RewardEffects::Beckon(_imgStore->transform(), 5, _imgStore);
}

void OpenStoreButton::StopShake() {
    RewardEffects::StopBeckoning(_imgStore->transform(), _imgStore);
}

}  // namespace rollcall
