#pragma once

#include "ui/behaviours/TinyBehaviour.h"

namespace rollcall {

// Spreads the children evenly round a level circle, from straight ahead towards the right.
class CircleArrangeChildren : public TinyBehaviourArrange {
public:
    void Describe(engine::Fields& f) override;

private:
    void Arrange(const std::vector<engine::Transform*>& children) override;

    float _length = 0;  // the radius
    float _angleOffset = 0;
    engine::Vec3 _offset{};
};

// Fills a level grid row by row; children that do not fit stay where they are.
class GridArrangeChildren : public TinyBehaviourArrange {
public:
    void Describe(engine::Fields& f) override;

private:
    void Arrange(const std::vector<engine::Transform*>& children) override;

    engine::Vec3 _start{};
    float _gapV = 0;  // between columns
    float _gapH = 0;  // between rows
    int _cols = 0;
    int _rows = 0;
};

// Lines the children up, with gaps that may grow and a wave across the line.
class LineArrangeChildren : public TinyBehaviourArrange {
public:
    void Describe(engine::Fields& f) override;

private:
    void Arrange(const std::vector<engine::Transform*>& children) override;

    engine::Vec3 _start{};
    engine::Vec3 _axis{};
    float _gap = 0;
    float _gapOffsetPerStep = 0;
    engine::Vec3 _waveAxis{};
    float _waveFrequency = 1;
    float _waveOffset = 0;
};

// Scatters each child about the place where it was first seen, so that scattering again does not add up.
class RandomTrsOffsetForChildren : public TinyBehaviourArrange {
public:
    void Describe(engine::Fields& f) override;

    // Puts them all back and forgets their places.
    void Restore();

private:
    struct CachedTRS {
        engine::Transform* child;
        engine::Vec3 position, angles, scale;
    };

    void Arrange(const std::vector<engine::Transform*>& children) override;
    const CachedTRS& FirstSeen(engine::Transform& child);
    engine::Vec3 DrawScaleOffset() const;

    bool _randomPosition = false;
    engine::Vec3 _minPositionOffset{}, _maxPositionOffset{};
    bool _randomAngles = false;
    engine::Vec3 _minAnglesOffset{}, _maxAnglesOffset{};
    bool _randomScale = false;
    bool _uniform = false;
    engine::Vec3 _minScaleOffset{}, _maxScaleOffset{};
    float _minScaleOffsetUniform = 0, _maxScaleOffsetUniform = 0;

    std::vector<CachedTRS> _cached;
};

// Builds a ring out of copies of one template, each turned a little further about an axis.
class RoundCollidersCreator : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    // Replaces all children.
    void Create();

private:
    engine::Transform* _template = nullptr;
    int _amount = 0;
    engine::Vec3 _axis = engine::Right;
};

}  // namespace rollcall
