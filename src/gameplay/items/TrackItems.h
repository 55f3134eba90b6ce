#pragma once

#include "framework/levels/LevelItem.h"

namespace engine {
class BoxCollider;
class Collider;
class Fields;
class SphereCollider;
}  // namespace engine

namespace rollcall {

// Boosts the player's speed by "acc" for "duration" seconds, once.
class Slope : public LevelItem {
public:
    void Describe(engine::Fields& f) override;
    void Construct() override;

    float acc = 0;
    float duration = 0;

private:
    engine::Collider* _sensor = nullptr;
    bool _used = false;
};

// Slides to and fro across the track, "_speed" crossings a second.
class Board : public LevelItem {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    float _xLower = -2;
    float _xUpper = 2;
    float _speed = 0;
    float _time = 0;
};

// The sphere round the player within which gems are drawn in.
class GemMagnet : public LevelItem {
public:
    void Describe(engine::Fields& f) override;

    engine::SphereCollider* sphereCollider = nullptr;
};

// Marks a stretch of track.
class Checkpoint : public LevelItem {
public:
    void Describe(engine::Fields& f) override;

private:
    engine::BoxCollider* _boxCollider = nullptr;
};

// A base for level items that are no components.
class Actor {};

}  // namespace rollcall
