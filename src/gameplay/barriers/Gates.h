#pragma once

#include "engine/core/Math.h"
#include "gameplay/barriers/Barrier.h"

namespace engine {
class Fields;
class Transform;
}  // namespace engine

namespace rollcall {

// Something that a floor button works.
class IOperate {
public:
    virtual ~IOperate() = default;
    virtual void Operate() = 0;
};

// A barrier that gets out of the way, once, when it is operated.
class Gate : public Barrier, public IOperate {
public:
    void Operate() final;

    bool opened = false;

private:
    virtual void Open() = 0;
};

class FallingGate : public Gate {
public:
    void Describe(engine::Fields& f) override;

private:
    void Open() override;

    engine::Vec3 _openAngles;
};

class SlidingLeftRightGate : public Gate {
public:
    void Describe(engine::Fields& f) override;

private:
    void Open() override;

    engine::Transform* _left = nullptr;
    engine::Transform* _right = nullptr;
    float _leftOpenPosition = 0;
    float _rightOpenPosition = 0;
};

}  // namespace rollcall
