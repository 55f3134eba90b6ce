/*
 * Turns authored points into a smooth curve and answers for it by distance travelled. Points and
 * sampled steps stay in the object's space, so moving the object costs no rebuild. The steps are
 * built on first need and kept until a point is set. Project finds a distance on them and leaves
 * the sample itself to Evaluate.
 */
#include "engine/camera/Spline.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr int StepsPerSpan = 24;

}  // namespace

void Spline::Describe(Fields& f) {
    f.required("points", _points)("closed", _closed);
}

// Two points are the least that give a span, and Evaluate needs the steps of at least one.
void Spline::Verify() {
    if (_points.size() < 2) throw ContentError("a Spline needs at least two points");
}

Vec3 Spline::PointPosition(size_t index) const {
    return transform().TransformPoint(_points.at(index));
}

void Spline::SetPointPosition(size_t index, Vec3 position) {
    _points.at(index) = transform().InverseTransformPoint(position);
    // The next call to steps() rebuilds them; a reference it gave out earlier must not be used
    // across this.
    _steps.clear();
}

float Spline::length() const {
    const glm::mat3 toWorld(transform().localToWorld());
    const std::vector<Step>& path = steps();
    float total = 0;
    // The matrix has no translation, so it turns and scales each difference into world length.
    for (size_t i = 1; i < path.size(); ++i) total += glm::length(toWorld * (path[i].position - path[i - 1].position));
    return total;
}

SplineSample Spline::Evaluate(double percent) const {
    percent = std::clamp(percent, 0.0, 1.0);
    const std::vector<Step>& path = steps();
    const float distance = static_cast<float>(percent) * path.back().distance;
    // Leaving the first and last step out of the search keeps both ends valid: distance 0 gives
    // step 1 with step 0 before it, and a distance that no step in between reaches gives the last.
    const auto to = std::ranges::lower_bound(path.begin() + 1, path.end() - 1, distance, {}, &Step::distance);
    const auto from = to - 1;

    const Vec3 start = transform().TransformPoint(from->position), end = transform().TransformPoint(to->position);
    return {Math::Lerp(start, end, Math::InverseLerp(from->distance, to->distance, distance)),
            Math::Normalized(end - start), percent};
}

SplineSample Spline::Project(Vec3 position) const {
    const Vec3 point = transform().InverseTransformPoint(position);
    const std::vector<Step>& path = steps();
    float nearest = std::numeric_limits<float>::max(), distance = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        const Step &from = path[i - 1], &to = path[i];
        const Vec3 along = Math::Normalized(to.position - from.position);
        const float travelled = Math::Clamp(glm::dot(point - from.position, along), 0.0f, to.distance - from.distance);
        const float gap = glm::distance(point, from.position + along * travelled);
        if (gap >= nearest) continue;
        nearest = gap;
        distance = from.distance + travelled;
    }
    return Evaluate(Math::InverseLerp(0, path.back().distance, distance));
}

const std::vector<Spline::Step>& Spline::steps() const {
    if (!_steps.empty()) return _steps;

    _steps.push_back({_points.front(), 0});
    // A closed path has one more span, from the last point back to the first: 4 points give 4
    // spans closed, 3 open.
    const int spans = static_cast<int>(_points.size()) - (_closed ? 0 : 1);
    for (int span = 0; span < spans; ++span) {
        const Vec3 from = ControlPoint(span), to = ControlPoint(span + 1);
        // Tangents as long as the span itself: a short span beside a long one does not overshoot.
        const float chord = glm::distance(from, to);
        const Vec3 leaving = DirectionAt(span) * chord, arriving = DirectionAt(span + 1) * chord;
        for (int i = 1; i <= StepsPerSpan; ++i) {
            const Vec3 position = glm::hermite(from, leaving, to, arriving, static_cast<float>(i) / StepsPerSpan);
            _steps.push_back({position, _steps.back().distance + glm::distance(_steps.back().position, position)});
        }
    }
    return _steps;
}

Vec3 Spline::ControlPoint(int index) const {
    const int count = static_cast<int>(_points.size());
    // Callers reach past the ends: with 4 points, index -1 is 3 on a closed path and 0 on an open
    // one.
    return _points[_closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

Vec3 Spline::DirectionAt(int index) const {
    // At an end of an open path the clamp leaves the direction of the one adjoining span.
    return Math::Normalized(ControlPoint(index + 1) - ControlPoint(index - 1));
}

}  // namespace engine
