/*
 * Matches taps on two buttons against a fixed sequence, keeping the position of the next expected
 * tap.
 */
#include "framework/modules/debug/ActionPattern.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/widgets/Button.h"

namespace rollcall {

void DoubleButtons::Describe(engine::Fields& f) {
    f.required("_btnLeft", _btnLeft).required("_btnRight", _btnRight);
}

ActionPattern::ActionPattern(const DoubleButtons& doubleButtons, std::vector<Tap> pattern)
    : _pattern(std::move(pattern)) {
    doubleButtons.btnLeft().onClick.AddListener([this] { Record(Tap::Left); });
    doubleButtons.btnRight().onClick.AddListener([this] { Record(Tap::Right); });
}

void ActionPattern::Record(Tap tap) {
    // A wrong tap is not tried as a new first one: for Left, Right the taps Left, Left, Right do
    // not pass.
    _next = tap == _pattern.at(_next) ? _next + 1 : 0;
    if (_next < _pattern.size()) return;
    _next = 0;
    onPass.Dispatch();
}

}  // namespace rollcall
