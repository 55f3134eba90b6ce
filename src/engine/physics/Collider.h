#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

class Rigidbody;
struct Occupant;
struct Volume;

// A shape that is solid, or a trigger that only reports what overlaps it. It takes part while it is active and
// enabled, on its object's layer, follows its transform, and belongs to the nearest Rigidbody at or above it.
// Authored: _center, _isTrigger, _friction (0.6; two that touch multiply theirs).
class Collider : public Component {
public:
    void Describe(Fields& f) override;

    bool isTrigger() const { return _isTrigger; }
    void setTrigger(bool isTrigger) { Change(_isTrigger, isTrigger); }
    Vec3 center() const { return _center; }
    float friction() const { return _friction; }

    // Null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // In world space.
    Bounds bounds() const;
    virtual Volume volume() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    template <class T>
    void Change(T& field, T value) {
        field = value;
        NoteChange();
    }

private:
    friend class ColliderSet;

    void NoteChange();

    Vec3 _center;
    bool _isTrigger = false;
    float _friction = 0.6f;
    Occupant* _occupant = nullptr;
};

// Authored: _size (1, 1, 1).
class BoxCollider final : public Collider {
public:
    void Describe(Fields& f) override;
    Volume volume() const override;

    Vec3 size() const { return _size; }
    void setSize(Vec3 size) { Change(_size, size); }

private:
    Vec3 _size{1, 1, 1};
};

// Authored: _radius (0.5). It grows with the largest of its transform's scales.
class SphereCollider final : public Collider {
public:
    void Describe(Fields& f) override;
    Volume volume() const override;

    float radius() const { return _radius; }
    void setRadius(float radius) { Change(_radius, radius); }

private:
    float _radius = 0.5f;
};

// Authored: _radius (0.5), _height (2, from tip to tip), _direction (X, Y or Z; Y).
class CapsuleCollider final : public Collider {
public:
    enum class Direction { X, Y, Z };
    friend constexpr std::string_view EnumNames(Direction) { return "X Y Z"; }

    void Describe(Fields& f) override;
    Volume volume() const override;

    float radius() const { return _radius; }
    void setRadius(float radius) { Change(_radius, radius); }
    float height() const { return _height; }

private:
    float _radius = 0.5f;
    float _height = 2;
    Direction _direction = Direction::Y;
};

}  // namespace engine
