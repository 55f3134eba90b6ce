#include "tools/canvas/Wobbler.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Error.h"
#include "engine/tween/CanvasTweens.h"
#include "engine/tween/Tweens.h"

namespace rollcall {

namespace Tweens = engine::Tweens;

void Wobbler::Describe(engine::Fields& f) {
    f("transformToWobble", transformToWobble);
}

void Wobbler::Verify() {
    if (!GetComponent<engine::CanvasGroup>()) throw engine::ContentError("needs a CanvasGroup on its object");
}

std::function<void()> Wobbler::FindAction(std::string_view name) {
    if (name == "Play") return [this] { Play(); };
    if (name == "Stop") return [this] { Stop(); };
    return {};
}

void Wobbler::Play() {
    constexpr float SmallestScale = 0.9f;
    if (_playing) return;
    _playing = true;
    Tweens::Kill(this);  // a fade-out under way would deactivate the object again
    object().SetActive(true);

    engine::Transform& target = transformToWobble ? *transformToWobble : transform();
    target.setLocalScale(engine::Vec3(1));
    Tweens::Fade(group(), 1, duration).IgnoreTimeScale().WithId(this);
    Tweens::Scale(target, SmallestScale, duration).BackAndForth().IgnoreTimeScale().WithId(this);
}

void Wobbler::Stop() {
    if (!_playing) return;
    _playing = false;
    Tweens::Kill(this);
    Tweens::Fade(group(), 0, duration).IgnoreTimeScale().WithId(this).OnComplete([this] { object().SetActive(false); });
}

void Wobbler::OnDestroy() {
    _playing = false;
    Tweens::Kill(this);
}

engine::CanvasGroup& Wobbler::group() const {
    return *GetComponent<engine::CanvasGroup>();
}

void TutorialWobble::Init() {
    group().setAlpha(0);
    object().SetActive(false);
}

}  // namespace rollcall
