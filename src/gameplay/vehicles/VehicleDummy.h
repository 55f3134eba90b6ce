#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/controls/SlideControl.h"

namespace engine {
class Collider;
class Fields;
class Transform;
}  // namespace engine

namespace rollcall {

class Character;
class SignalHub;
class VehicleDummySpot;

// A vehicle: seats, sensors and the numbers that shape how it drives. The player drives a live copy of a template.
class VehicleDummy : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Verify() override;

    virtual std::string id() const = 0;
    // Opens a live copy's sensors.
    using engine::Component::Construct;
    virtual void Construct(SignalHub* hub);
    // A live copy equals its template.
    bool Equals(const VehicleDummy* other) const { return other && (other == this || other->id() == id()); }

    // One more than the rung below can seat; for a live copy and the first rung, the authored number.
    int required() const { return prev ? prev->seatCount() + 1 : _required; }
    const std::vector<VehicleDummySpot*>& spots() const { return _spots; }
    int seatCount() const { return static_cast<int>(_spots.size()); }
    // Null when there is none.
    VehicleDummySpot* FirstFreeSpot() const;
    VehicleDummySpot* SpotOf(const Character* character) const;

    engine::Collider* ramSensor() const { return _ramSensor; }
    const std::vector<engine::Transform*>& startPoints() const { return _startPoints; }
    float addCameraDistance() const { return _addCameraDistance; }
    float addVelocity1() const { return _addVelocity1; }
    float addVelocity2() const { return _addVelocity2; }
    Axis2D controlAxis() const { return _controlAxis; }
    bool SteersOn(Axis2D axis) const { return (static_cast<int>(_controlAxis) & static_cast<int>(axis)) != 0; }
    bool exposedToGravity() const { return _exposedToGravity; }
    bool centeringOnX() const { return _centeringOnX; }
    const std::string& slideControlX() const { return _slideControlX; }
    const std::string& slideControlY() const { return _slideControlY; }
    int soundEventParam() const { return _soundEventParam; }

    // The neighbours on the run's ladder; set on templates only, anew with every level.
    VehicleDummy* next = nullptr;
    VehicleDummy* prev = nullptr;

    // Each eases one local angle towards what the steering delta calls for: pitch, yaw and bank.
    static void TiltX(engine::Transform& t, float deltaTime, float delta);
    static void TurnY(engine::Transform& t, float deltaTime, float delta);
    static void TiltZ(engine::Transform& t, float deltaTime, float delta);

private:
    engine::Collider* _ramSensor = nullptr;
    engine::Collider* _boundsSensor = nullptr;
    std::vector<VehicleDummySpot*> _spots;
    std::vector<engine::Transform*> _startPoints;
    int _required = 0;
    float _addCameraDistance = 0;
    float _addVelocity1 = 0;
    float _addVelocity2 = 0;
    Axis2D _controlAxis = Axis2D::X;
    bool _exposedToGravity = true;
    bool _centeringOnX = false;
    std::string _slideControlX;
    std::string _slideControlY;
    int _soundEventParam = 0;
};

}  // namespace rollcall
