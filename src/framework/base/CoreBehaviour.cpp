/*
 * Asks the engine to destroy the object once, then signals the end and drops the listeners.
 */
#include "framework/base/CoreBehaviour.h"

namespace rollcall {

void CoreBehaviour::Destroy(float t) {
    if (_isDestroyed) return;
    _isDestroyed = true;
    engine::Destroy(&object(), t);
}

void CoreBehaviour::OnDestroy() {
    _onDestroy.Dispatch();
    // Covers an object that ends without a call of Destroy.
    _isDestroyed = true;
    _onDestroy.OffAll();
}

}  // namespace rollcall
