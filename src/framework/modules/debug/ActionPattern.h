#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "signals/TheSignal.h"

namespace engine {
class Button;
}  // namespace engine

namespace rollcall {

// The two unseen buttons on which a tester taps a pattern.
class DoubleButtons final : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    engine::Button& btnLeft() const { return *_btnLeft; }
    engine::Button& btnRight() const { return *_btnRight; }

private:
    engine::Button* _btnLeft = nullptr;
    engine::Button* _btnRight = nullptr;
};

// Announces each time its taps have been made in order; a wrong one starts it over. It must outlive the buttons.
class ActionPattern {
public:
    enum class Tap { Left = 1, Right = 2 };

    ActionPattern(const DoubleButtons& doubleButtons, std::vector<Tap> pattern);
    ActionPattern(const ActionPattern&) = delete;
    ActionPattern& operator=(const ActionPattern&) = delete;

    TheSignal<> onPass;

private:
    void Record(Tap tap);

    std::vector<Tap> _pattern;
    size_t _next = 0;
};

}  // namespace rollcall
