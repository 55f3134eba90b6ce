/*
 * Play puts a timeline on one shared list. The engine's tween step moves each entry's own clock on
 * and seeks its timeline to that time. Finished, failed and nested entries leave the list
 * afterwards, and ended ones also when a scene ends.
 */
#include "engine/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/internal/Timeline.h"

namespace engine {
namespace {

// Plays every tween that no sequence has taken over, oldest first. Callbacks add to the list, so loops go by index.
class TweenRunner {
public:
    TweenRunner() {
        Engine::Current().On(Step::Tweens, [this] { Advance(); });
        Engine::Current().OnSceneEnd([this](Scene&) { DropEnded(); });
    }

    void Add(std::shared_ptr<Timeline> timeline) { _playing.push_back({std::move(timeline)}); }

    void Kill(TweenId idOrTarget) {
        for (size_t i = 0, count = _playing.size(); i < count; ++i) _playing[i].timeline->KillMatching(idOrTarget);
    }

private:
    struct Playing {
        std::shared_ptr<Timeline> timeline;
        double time = 0;
    };

    void Advance() {
        const float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
        // The count is fixed first, so a tween made by a callback waits for the next step.
        for (size_t i = 0, count = _playing.size(); i < count; ++i) {
            Timeline& timeline = *_playing[i].timeline;
            const float step = timeline.unscaled ? unscaled : scaled;
            if (timeline.nested || step <= 0) continue;
            const double time = _playing[i].time += step;
            bool completed = false;
            if (!Guarded([&] { completed = timeline.Seek(time); }) || completed) timeline.Kill();
        }
        DropEnded();
    }

    void DropEnded() {
        // Ended entries are killed before they go, so that their OnKill callbacks run; a nested
        // one lives on in its sequence.
        for (size_t i = 0; i < _playing.size(); ++i) _playing[i].timeline->KillIfEnded();
        std::erase_if(_playing, [](const Playing& entry) { return entry.timeline->nested || entry.timeline->ended(); });
    }

    std::vector<Playing> _playing;
};

}  // namespace

Tween Play(std::shared_ptr<Timeline> timeline) {
    Tween handle(timeline);
    Service<TweenRunner>().Add(std::move(timeline));
    return handle;
}

void Tweens::Kill(TweenId idOrTarget) {
    // An empty id would equal that of every tween without one, so it is refused.
    if (auto* runner = FindService<TweenRunner>(); runner && idOrTarget) runner->Kill(idOrTarget);
}

}  // namespace engine
