#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/streams/Subscription.h"
#include "framework/base/Controllers.h"
#include "framework/base/UpdateMethod.h"
#include "framework/levels/QJLevelFacade.h"
#include "framework/settings/Settings.h"

namespace engine {
class Camera;
class Fields;
class Injector;
struct PointerEventData;
}  // namespace engine

namespace rollcall {

class EventCatcher;

enum class Axis2D { X = 1, Y = 2, Both = 3 };
constexpr std::string_view EnumNames(Axis2D) {
    return "X=1 Y Both";
}

// Named sets of steering parameters.
class SlideControlSettings : public rollcall::Settings<SlideControlSettings> {
public:
    struct Settings {
        std::string id;
        // Over this range of movement per tick, in shares of the screen, the gain grows through the second range.
        engine::Vec2 sensitivityDeltaInput{0, 1};
        engine::Vec2 sensitivityDeltaOutput{1, 10};
        bool clampOffset = true;
        engine::Vec2 offsetMinMax{-4, 4};

        void Describe(engine::Fields& f);
    };

    void Describe(engine::Fields& f) override;
    const Settings* GetById(std::string_view id) const;

    std::vector<Settings> settings;
};

// Turns the finger's movement along one axis into a delta for each tick. Every user gets one of its own.
class SlideControlController : public ControllerInternal<> {
public:
    void Inject(engine::Injector& in) override;

    // Throws without settings. It takes the place of an earlier start.
    void Start(UpdateMethod updateMethod);
    void Stop();
    bool started() const { return _started; }
    // Dies away once the finger is lifted.
    float delta() const { return _delta; }
    // The sum of the deltas while a finger was down.
    float offset() const { return _offset; }

    EventCatcher* eventCatcher = nullptr;
    engine::Camera* mainCamera = nullptr;
    const SlideControlSettings::Settings* settings = nullptr;
    Axis2D axis = Axis2D::X;

private:
    void Follow(const engine::PointerEventData& pointer);
    void Release() { _pointer = nullptr; }
    engine::Vec2 PointerPosition() const;
    void Tick();

    bool _started = false;
    float _delta = 0;
    float _offset = 0;
    const engine::PointerEventData* _pointer = nullptr;
    engine::Vec2 _lastPosition;
    engine::Subscription _ticks;
};

}  // namespace rollcall
