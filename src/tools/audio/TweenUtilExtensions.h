/*
 * Tweens a source's volume from its current value to endValue. Both lambdas hold the source by
 * reference, so they may run only while it exists.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"

namespace rollcall::TweenUtilExtensions {

inline engine::Tween DOVolume(engine::AudioSource& source, float endValue, float duration) {
    return engine::Tweens::Property<float>(
        source, [&source] { return source.volume(); }, [&source](float volume) { source.setVolume(volume); }, endValue,
        duration);
}

}  // namespace rollcall::TweenUtilExtensions
