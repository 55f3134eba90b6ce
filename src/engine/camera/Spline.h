#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct SplineSample {
    Vec3 position;
    Vec3 forward = Forward;
    double percent = 0;

    Quat rotation() const { return Math::LookRotation(forward); }
};

// A smooth path through points, which moves with its object. A percent runs from 0 to 1 evenly along its length.
// Authored: "points" (two or more, in the object's space), "closed". Everything below is in world space.
class Spline final : public Component {
public:
    void Describe(Fields& f) override;
    void Verify() override;

    size_t pointCount() const { return _points.size(); }
    Vec3 PointPosition(size_t index) const;
    void SetPointPosition(size_t index, Vec3 position);

    float length() const;
    // A percent outside the path is clamped.
    SplineSample Evaluate(double percent) const;
    // The nearest place on the path.
    SplineSample Project(Vec3 position) const;

private:
    struct Step {
        Vec3 position;
        float distance;  // from the start
    };

    // The path as a fine polyline in the object's space.
    const std::vector<Step>& steps() const;
    Vec3 ControlPoint(int index) const;
    Vec3 DirectionAt(int index) const;

    std::vector<Vec3> _points;
    bool _closed = false;
    mutable std::vector<Step> _steps;
};

}  // namespace engine
