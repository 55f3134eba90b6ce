#pragma once

namespace rollcall {

// A vehicle that shows sideways steering; called once per physics step with that step's slide.
class ISlideX {
public:
    virtual ~ISlideX() = default;
    virtual void SlideX(float deltaTime, float deltaX) = 0;
};

// The same for vertical steering.
class ISlideY {
public:
    virtual ~ISlideY() = default;
    virtual void SlideY(float deltaTime, float deltaY) = 0;
};

// A vehicle that flies, within a band of heights.
class IAirVehicle {
public:
    virtual ~IAirVehicle() = default;
    virtual float lowerAltitude() const = 0;
    virtual float upperAltitude() const = 0;
};

}  // namespace rollcall
