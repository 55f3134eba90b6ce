#include "engine/core/FramePace.h"

#include <algorithm>

namespace engine {

FramePace::FramePace(double now, Rates rates) : _rates(rates), _lastStir(now), _due(now) {}

void FramePace::Heard(double now) {
    _lastStir = std::max(_lastStir, now);
    if (!_resting) return;
    _resting = false;
    _due = std::min(_due, now);
}

void FramePace::Moved(double now) {
    _lastStir = std::max(_lastStir, now);
    _resting = false;
}

void FramePace::Began(double now) {
    _resting = now - _lastStir >= _rates.restAfter;
    const double length = 1.0 / std::max(1, _resting ? _rates.resting : _rates.display);
    // A frame that began late moves the beat, rather than the ones after it hurrying to catch up.
    _due = std::max(_due + length, now);
}

double FramePace::due() const {
    return _due;
}

}  // namespace engine
