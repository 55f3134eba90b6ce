#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/inject/MemoryPool.h"
#include "framework/base/CoreView.h"
#include "framework/windows/UIWindow.h"

namespace engine {
class Fields;
class Image;
class Injector;
class SceneObject;
class Text;
}  // namespace engine

namespace rollcall {

class FlyingBunchIconsAnimationPresenter;
class SoftCurrencyPresenter;

// Earned is the balance with the level's gems so far; Collected is the level's gems alone.
enum class SoftCurrencyDisplayType { Earned, Collected };
constexpr std::string_view EnumNames(SoftCurrencyDisplayType) {
    return "Earned Collected";
}

// A gem counter that swells a little with each gain.
class SoftCurrencyDisplay : public CoreView {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    void Construct() override;

    void SetAmount(int value);
    // Does nothing for the amount that is shown.
    void SetAmount(int value, bool animate);
    void Hide();
    SoftCurrencyDisplayType type() const { return _type; }
    engine::Image* imgIcon() const { return _imgIcon; }

    SoftCurrencyPresenter* presenter = nullptr;

private:
    void OnFrame() override;

    SoftCurrencyDisplayType _type = SoftCurrencyDisplayType::Earned;
    engine::Image* _imgIcon = nullptr;
    engine::Text* _txtAmount = nullptr;
    int _currAmount = 0;
    float _scale = 1;
    float _lastTimeScaleAdd = 0;
};

// The icon that flies from a picked-up gem to its counter.
class SoftCurrencyFlyIconView : public CoreView {
public:
    using Pool = engine::MemoryPool<SoftCurrencyFlyIconView>;

    void Verify() override;
    void Fly(const SoftCurrencyDisplay& display, engine::Vec3 worldPosition, std::function<void()> onComplete);
};

// Where bunches of icons fly, and what they look like. Its radius is in canvas units.
class FlyingBunchIconsAnimationArea : public CoreUIView {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    void Construct() override;

    const std::string& id() const { return _id; }
    const engine::SceneObject& itemTemplate() const { return *_itemTemplate; }
    engine::Vec2 radiusMinMax() const { return _radiusMinMax; }
    engine::Vec2 durationMinMax() const { return _durationMinMax; }

    FlyingBunchIconsAnimationPresenter* presenter = nullptr;

private:
    void OnDestroy() override;

    std::string _id;
    engine::SceneObject* _itemTemplate = nullptr;
    engine::Vec2 _radiusMinMax;
    engine::Vec2 _durationMinMax;
};

}  // namespace rollcall
