/*
 * Places child transforms by formula: on a circle, in a grid, along a line or scattered at random.
 * Each arranger gets the child list from its base class on validation and writes local positions,
 * so child order decides who goes where. The random one also remembers where each child began,
 * which Restore uses. The ring builder stands apart: it makes its own children, and only when
 * Create is called.
 */
#include "ui/behaviours/Arrangers.h"

#include "engine/assets/Fields.h"
#include "tools/math/VectorExtensions.h"
#include "tools/scene/SceneObjectExtensions.h"
#include "tools/scene/TransformExtensions.h"

namespace rollcall {

using engine::Transform;
using engine::Vec3;

void CircleArrangeChildren::Describe(engine::Fields& f) {
    f("_length", _length)("_angleOffset", _angleOffset)("_offset", _offset);
}

void CircleArrangeChildren::Arrange(const std::vector<Transform*>& children) {
    for (size_t i = 0; i < children.size(); ++i) {
        // Dividing by the count, not the count less one, keeps the last child off the first: four
        // children stand at 0, 90, 180 and 270 degrees. With no children the loop never runs, so
        // nothing is divided by zero.
        const float share = static_cast<float>(i) / static_cast<float>(children.size());
        const float angle = (_angleOffset + 360 * share) * engine::Math::DegToRad;
        children[i]->setLocalPosition(_offset + Vec3(std::sin(angle), 0, std::cos(angle)) * _length);
    }
}

void GridArrangeChildren::Describe(engine::Fields& f) {
    f("_start", _start)("_gapV", _gapV)("_gapH", _gapH)("_cols", _cols)("_rows", _rows);
}

void GridArrangeChildren::Arrange(const std::vector<Transform*>& children) {
    // The loop divides by _cols.
    if (_cols <= 0) return;
    for (int i = 0; i < std::ssize(children) && i / _cols < _rows; ++i) {
        // With 3 columns, child 4 lands in column 1 of row 1, at _start plus one _gapV in x and
        // one _gapH in z; the y of _start is kept.
        children[i]->setLocalPosition(_start + Vec3(i % _cols, 0, i / _cols) * Vec3(_gapV, 0, _gapH));
    }
}

void LineArrangeChildren::Describe(engine::Fields& f) {
    f("_start", _start)("_axis", _axis)("_gap", _gap)("_gapOffsetPerStep", _gapOffsetPerStep);
    f("_waveAxis", _waveAxis)("_waveFrequency", _waveFrequency)("_waveOffset", _waveOffset);
}

void LineArrangeChildren::Arrange(const std::vector<Transform*>& children) {
    // Makes _gap a true distance whatever length was authored. The field itself is overwritten,
    // which changes nothing on later passes.
    _axis = engine::Math::Normalized(_axis);
    for (size_t i = 0; i < children.size(); ++i) {
        const auto step = static_cast<float>(i);
        // The growth is quadratic: a gap of 2 with 0.5 per step puts the children at 0, 2.5, 6 and
        // 10.5.
        const float distance = _gap * step + _gapOffsetPerStep * step * step;
        // Counts from 1, so even the first child is displaced by the wave unless the sine happens
        // to be zero.
        const float wave = std::sin(_waveOffset + _waveFrequency * (step + 1));
        children[i]->setLocalPosition(_start + _axis * distance + _waveAxis * wave);
    }
}

void RandomTrsOffsetForChildren::Describe(engine::Fields& f) {
    f("_randomPosition", _randomPosition)("_randomAngles", _randomAngles)("_randomScale", _randomScale);
    f("_minPositionOffset", _minPositionOffset)("_maxPositionOffset", _maxPositionOffset);
    f("_minAnglesOffset", _minAnglesOffset)("_maxAnglesOffset", _maxAnglesOffset);
    f("_minScaleOffset", _minScaleOffset)("_maxScaleOffset", _maxScaleOffset)("_uniform", _uniform);
    f("_minScaleOffsetUniform", _minScaleOffsetUniform)("_maxScaleOffsetUniform", _maxScaleOffsetUniform);
}

void RandomTrsOffsetForChildren::Arrange(const std::vector<Transform*>& children) {
    for (Transform* child : children) {
        // The reference points into _cached and holds only until the next FirstSeen, whose
        // push_back may move the elements.
        const CachedTRS& first = FirstSeen(*child);
        if (_randomPosition) {
            child->setLocalPosition(first.position + VectorUtils::Random(_minPositionOffset, _maxPositionOffset));
        }
        if (_randomAngles) {
            child->setLocalEulerAngles(first.angles + VectorUtils::Random(_minAnglesOffset, _maxAnglesOffset));
        }
        if (_randomScale) child->setLocalScale(first.scale + DrawScaleOffset());
    }
}

// Looks the child up by address and records its current placement only if it is new. This must
// happen before the child is moved, or the scattered place would become its base.
const RandomTrsOffsetForChildren::CachedTRS& RandomTrsOffsetForChildren::FirstSeen(Transform& child) {
    const auto cached = std::ranges::find(_cached, &child, &CachedTRS::child);
    if (cached != _cached.end()) return *cached;
    _cached.push_back({&child, child.localPosition(), child.localEulerAngles(), child.localScale()});
    return _cached.back();
}

Vec3 RandomTrsOffsetForChildren::DrawScaleOffset() const {
    // One draw serves all three axes, so the proportions of an evenly scaled child survive.
    if (_uniform) return Vec3(engine::Random::Range(_minScaleOffsetUniform, _maxScaleOffsetUniform));
    return VectorUtils::Random(_minScaleOffset, _maxScaleOffset);
}

void RandomTrsOffsetForChildren::Restore() {
    for (const CachedTRS& first : _cached) {
        first.child->setLocalPosition(first.position);
        first.child->setLocalEulerAngles(first.angles);
        first.child->setLocalScale(first.scale);
    }
    // The next Arrange records the children afresh, so edits made after a Restore become the new
    // base.
    _cached.clear();
}

void RoundCollidersCreator::Describe(engine::Fields& f) {
    f.required("_template", _template)("_amount", _amount)("_axis", _axis);
}

void RoundCollidersCreator::Create() {
    TransformExtensions::DestroyAllChildren(transform());
    for (int i = 0; i < _amount; ++i) {
        Transform* piece = TemplateUtils::Instantiate(_template, &transform());
        // Without a copy there is nothing to turn, so the ring stops here.
        if (!piece) return;
        TransformExtensions::Reset(*piece);
        // The axis is multiplied into Euler angles: with Right and 4 pieces, the x angles are 0,
        // 90, 180 and 270.
        piece->setLocalEulerAngles(_axis * (360.0f * static_cast<float>(i) / static_cast<float>(_amount)));
    }
}

}  // namespace rollcall
