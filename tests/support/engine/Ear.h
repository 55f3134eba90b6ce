#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEvent.h"
#include "engine/audio/internal/Playback.h"
#include "engine/scene/Scenes.h"
#include "engine/streams/Streams.h"

namespace test {

// The name of a playback's event, or of its clip if a source plays it.
inline const std::string& NameOf(const engine::Playback& playback) {
    return playback.event ? playback.event->name() : playback.clip->name();
}

// What is playing now and not on its way out, oldest first.
inline std::vector<std::string> Sounding() {
    std::vector<std::string> names;
    for (const auto& playback : engine::Service<engine::Playbacks>().all()) {
        if (playback->playing() && !playback->fadingOut()) names.push_back(NameOf(*playback));
    }
    return names;
}

// Notes every sound that starts from now on, by the end of its frame. Keep it for as long as the engine is stepped.
class Ear {
public:
    Ear() {
        _known = engine::Service<engine::Playbacks>().all();
        _listening =
            engine::Streams::EveryLateFrame().UntilDestroyed(engine::Scenes::app()).Subscribe([this] { Listen(); });
    }
    ~Ear() { _listening.Dispose(); }
    Ear(const Ear&) = delete;
    Ear& operator=(const Ear&) = delete;

    std::vector<engine::Playback> Take() {
        Listen();
        return std::exchange(_heard, {});
    }

    std::vector<std::string> TakeNames() {
        std::vector<std::string> names;
        for (const engine::Playback& playback : Take()) names.push_back(NameOf(playback));
        return names;
    }

    std::vector<float> TakePitches() {
        std::vector<float> pitches;
        for (const engine::Playback& playback : Take()) pitches.push_back(playback.pitch);
        return pitches;
    }

private:
    void Listen() {
        const auto& playing = engine::Service<engine::Playbacks>().all();
        for (const auto& playback : playing) {
            if (std::ranges::count(_known, playback) == 0) _heard.push_back(*playback);
        }
        _known = playing;
    }

    std::vector<std::shared_ptr<engine::Playback>> _known;
    std::vector<engine::Playback> _heard;
    engine::Subscription _listening;
};

}  // namespace test
