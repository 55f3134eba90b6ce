#pragma once

#include <vector>

#include "framework/levels/LevelItem.h"
#include "gameplay/barriers/Barrier.h"

namespace engine {
class BoxCollider;
class Collider;
class Fields;
class Rigidbody;
class SphereCollider;
class Transform;
}  // namespace engine

namespace rollcall {

// A barrier built of bricks.
class Wall : public Barrier {
public:
    void Describe(engine::Fields& f) override;
    void Construct() override;
    engine::Transform& bricksContainer() const { return *_bricksContainer; }

private:
    engine::Transform* _bricksContainer = nullptr;
};

// Stands still until the vehicle's nose, or a missile, knocks it loose.
class Brick : public LevelItem {
public:
    void Verify() override;
    Wall* wall() const;
    engine::Rigidbody* rigidbody() const;
};

// A wall of bricks with a round hole; flying through the hole costs nothing.
class RingWall : public Barrier {
public:
    void Describe(engine::Fields& f) override;
    void Construct() override;
    bool IsTouchedThrough(const engine::Collider* trigger) const override;
    const engine::SphereCollider& ring() const { return *_ring; }

private:
    void CutHole();

    engine::Transform* _bricksContainer = nullptr;
    engine::SphereCollider* _ring = nullptr;
    engine::SphereCollider* _ringOffSensor = nullptr;
    std::vector<engine::BoxCollider*> _allBricks;
};

}  // namespace rollcall
