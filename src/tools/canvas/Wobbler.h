#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {
class CanvasGroup;
}

namespace rollcall {

// Fades its object in and keeps it pulsing until stopped, also through slow motion and pauses. It needs a canvas group.
class Wobbler : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Verify() override;
    std::function<void()> FindAction(std::string_view name) override;

    void Play();
    // Fades out, then deactivates the object.
    void Stop();
    bool playing() const { return _playing; }

    engine::Transform* transformToWobble = nullptr;  // its own if left out

protected:
    void OnDestroy() override;
    engine::CanvasGroup& group() const;

    float duration = 0.4f;

private:
    bool _playing = false;
};

// A wobble that waits, hidden, until a tutorial plays it.
class TutorialWobble : public Wobbler {
public:
    void Init();
};

}  // namespace rollcall
