#pragma once

#include <vector>

#include "engine/animation/HumanBone.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Fields;
class Spline;
}  // namespace engine

namespace rollcall {

class Character;
class VehicleDummySpot;

// Carries one bone of a track character round the track's path.
class TankCaterpillarBone : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    // Picks the bone up at the point of the path nearest to it.
    void Set(Character& character, engine::Spline& path);
    // By this share of the whole path.
    void Move(float delta);

private:
    engine::HumanBone _boneType{};
    // From its point of the path, in world space.
    engine::Vec3 _offset;
    engine::Spline* _path = nullptr;
    Character* _character = nullptr;
    double _percent = 0;
};

// Below a track seat: crawls its occupant along the path above it, bone by bone.
class TankCaterpillarBones : public engine::Component {
private:
    void OnStart() override;
    void OnLateFrame() override;

    VehicleDummySpot* _spot = nullptr;
    engine::Spline* _path = nullptr;
    std::vector<TankCaterpillarBone*> _bones;
    Character* _crawling = nullptr;
};

// One track of a tank: a closed path, on this object, with the track's seats below it.
class TankCaterpillar : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    engine::Spline* path() const;
    std::vector<VehicleDummySpot*> spots() const;

private:
    TankCaterpillarBones* _bonesTemplate = nullptr;
};

}  // namespace rollcall
