/*
 * Fades a window in and out with tween sequences and signals the start and end of each. A window
 * starts transparent from Init(), is shown, and is destroyed once its hiding ends, so it can't be
 * shown again afterwards.
 */
#include "framework/windows/GlassUIWindow.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/CanvasTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "framework/windows/UIWindow.h"
#include "tools/canvas/ConsistentScaleAppearanceAnimation.h"

namespace rollcall {
namespace {

constexpr float FadeSeconds = 0.5f;

}  // namespace

void GlassUIWindow::Describe(engine::Fields& f) {
    UIWindow::Describe(f);
    f.required("_group", _group)("_consistentScaleAppearanceAnimation", _consistentScaleAppearanceAnimation);
    f("_doReverseAtHide", _doReverseAtHide);
}

void GlassUIWindow::Init() {
    _group->setAlpha(0);
    if (_consistentScaleAppearanceAnimation) _consistentScaleAppearanceAnimation->StartValues();
}

// The common start of both sequences: wait, then activate the object.
engine::Sequence GlassUIWindow::Begin(float delay) {
    return engine::Sequence::Create().WithId(this).LinkTo(this).AppendInterval(delay).AppendCallback(
        [this] { object().SetActive(true); });
}

void GlassUIWindow::Show(float delay) {
    // A repeated Show() returns before any signal. Likewise Hide() does nothing, not even destroy,
    // unless the window is shown.
    if (std::exchange(_shown, true)) return;
    showStartSignal().Dispatch(this);
    // With a delay of 0.1 the fade runs from 0.1 to 0.6 seconds, and the sound follows it.
    const engine::Sequence showing =
        Begin(delay).Append(engine::Tweens::Fade(*_group, 1, FadeSeconds)).AppendCallback([this] { PlayShowSFX(); });
    if (_consistentScaleAppearanceAnimation) _consistentScaleAppearanceAnimation->Do(showing, false);
    // The sequence is captured by value, since the local variable is gone when the callback runs.
    showing.AppendCallback([this, showing] { ShowContent(showing); });
    showing.OnComplete([this] { showCompleteSignal().Dispatch(this); });
}

void GlassUIWindow::Hide(float delay) {
    if (!std::exchange(_shown, false)) return;
    hideStartSignal().Dispatch(this);
    // What lies beneath can be touched again while this fades.
    _group->setBlocksRaycasts(false);
    const engine::Sequence hiding = Begin(delay);
    if (_consistentScaleAppearanceAnimation && _doReverseAtHide) _consistentScaleAppearanceAnimation->Do(hiding, true);
    hiding.Append(engine::Tweens::Fade(*_group, 0, FadeSeconds)).OnComplete([this] {
        // Dispatched before Destroy(), so listeners are handed a window that still exists.
        hideCompleteSignal().Dispatch(this);
        engine::Destroy(&object());
    });
}

}  // namespace rollcall
