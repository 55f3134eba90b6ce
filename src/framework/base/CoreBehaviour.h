#pragma once

#include "engine/scene/SceneObject.h"
#include "signals/TheSignal.h"

namespace rollcall {

// The base of the game's scene components.
class CoreBehaviour : public engine::Component {
public:
    // Fires once, when the component ends with its object or its scene.
    TheSignal<>& onDestroy() { return _onDestroy; }
    // True from the call of Destroy on, although the object may live a while longer.
    bool isDestroyed() const { return _isDestroyed; }

    // Destroys the whole object after `t` seconds. Only the first call counts.
    virtual void Destroy(float t = 0);
    void Validate() { ValidateInternal(); }

protected:
    // An override calls this too.
    void OnDestroy() override;
    virtual void ValidateInternal() {}

private:
    TheSignal<> _onDestroy;
    bool _isDestroyed = false;
};

}  // namespace rollcall
