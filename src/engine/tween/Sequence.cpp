#include "engine/tween/Sequence.h"

#include <stdexcept>

#include "engine/tween/internal/Timeline.h"

namespace engine {
namespace {

void Add(const std::shared_ptr<Timeline>& sequence, std::shared_ptr<Timeline> step,
         void (SequenceTimeline::*add)(std::shared_ptr<Timeline>)) {
    if (!step) return;
    // The step was meant to wait for a turn that will never come.
    if (!sequence) return step->Kill();
    if (step == sequence || step->nested || step->started())
        throw std::logic_error("A tween can join only one other sequence, and only before it has played");
    (static_cast<SequenceTimeline&>(*sequence).*add)(std::move(step));
}

// A pause or a call has no scope of its own; its sequence decides.
std::shared_ptr<Timeline> Pause(float seconds) {
    return std::make_shared<Timeline>(std::max(0.0f, seconds), Scope::App());
}

}  // namespace

Sequence Sequence::Create() {
    return Sequence(Play(std::make_shared<SequenceTimeline>()));
}

Sequence Sequence::Append(const Tween& tween) const {
    Add(Lock(), tween.Lock(), &SequenceTimeline::Append);
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    Add(Lock(), tween.Lock(), &SequenceTimeline::Join);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto sequence = Lock()) Add(sequence, Pause(seconds), &SequenceTimeline::Append);
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    if (!Lock()) return *this;
    const auto step = Pause(0);
    return Append(Tween(step).OnComplete(std::move(callback)));
}

}  // namespace engine
