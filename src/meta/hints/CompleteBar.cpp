#include "meta/hints/CompleteBar.h"

#include "engine/tween/CanvasTweens.h"

namespace rollcall {

engine::Tween CompleteBar::RunFilling(float time) {
    _imgBar->setFillAmount(0);
    object().SetActive(true);
    return engine::Tweens::Fill(*_imgBar, 1, time).WithEase(engine::Ease::Linear);
}

}  // namespace rollcall
