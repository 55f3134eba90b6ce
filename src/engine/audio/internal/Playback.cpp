/*
 * Moves every sounding on by the unscaled frame time, then drops those that have ended. Starting
 * one first makes room under its event's limit, then shares it between the list and the output
 * service, if there is one. Stopping only changes the state; the next step removes the entry.
 */
#include "engine/audio/internal/Playback.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEvent.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Time.h"

namespace engine {

void Playback::FadeIn(float seconds) {
    if (seconds <= 0) return;
    fade = 0;
    fadeSpeed = 1 / seconds;
}

void Playback::Stop(float fadeSeconds) {
    if (fadeSeconds > 0) {
        fadeSpeed = -1 / fadeSeconds;
    } else {
        state = State::Stopped;
    }
}

void Playback::Advance(float seconds) {
    if (!playing()) return;
    if (delay > 0) {
        delay -= seconds;
        // The whole frame goes to the delay, even what overshoots it, so the position starts
        // moving a frame later.
        return;
    }
    fade = std::clamp(fade + fadeSpeed * seconds, 0.f, 1.f);
    position += seconds * pitch;
    // A fade in also starts at 0, so only a falling fade may end the sound.
    if (fadingOut() && fade == 0) {
        state = State::Stopped;
    } else if (!loop && position >= clip->length()) {
        state = State::Finished;
    }
}

Playbacks::Playbacks() {
    Engine::Current().On(Step::Playbacks, [this] { Step(); });
}

std::shared_ptr<Playback> Playbacks::Start(const Playback& settings) {
    if (settings.event) MakeRoomFor(*settings.event);
    auto playback = _all.emplace_back(std::make_shared<Playback>(settings));
    if (auto* output = FindService<AudioOutput>()) output->Add(playback);
    return playback;
}

void Playbacks::MakeRoomFor(const AudioEvent& event) {
    const auto isOfEvent = [&](const auto& playback) { return playback->event == &event && playback->playing(); };
    if (std::ranges::count_if(_all, isOfEvent) >= event.limit()) (*std::ranges::find_if(_all, isOfEvent))->Stop();
}

void Playbacks::Step() {
    for (const auto& playback : _all) playback->Advance(Time::unscaledDeltaTime());
    std::erase_if(_all, [](const auto& playback) { return !playback->playing(); });
}

}  // namespace engine
