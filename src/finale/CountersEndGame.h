#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "finale/EndGame.h"
#include "finale/EndGameMultiplier.h"

namespace engine {
class Fields;
class Injector;
class RectTransform;
class Text;
}  // namespace engine

namespace rollcall {

class ColorSetterController;
class SignalHub;
class WindowContainer;

// The running multiplier, large on the screen.
class MultiplierText : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    engine::RectTransform* multiplier() const { return _multiplier; }
    engine::Text* txtMultiplier() const { return _txtMultiplier; }

private:
    engine::RectTransform* _multiplier = nullptr;
    engine::Text* _txtMultiplier = nullptr;
};

// A gate that adds its value, above or below 0, to the running multiplier.
class CounterMultiplier : public EndGameMultiplier {
public:
    void Verify() override;
    void SetX(float value) override;
    ColorSetterController* colorSetter() const;
};

// Gates that show distinct draws from a list. Only the first one passed counts.
class CountersRow : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    using engine::Component::Construct;
    void Construct(SignalHub* hub);
    std::vector<CounterMultiplier*> counters() const;

private:
    std::vector<float> _possibleXes;
};

class CountersEndGameView;

// The vehicle picks its way through gates that raise and lower the multiplier, until the obstacles have taken everyone.
class CountersEndGameController : public EndGameControllerOf<CountersEndGameView> {
public:
    void Inject(engine::Injector& in) override;
    void Run() override;
    void ValidateText();
    void AnimateMultiplier();

    WindowContainer* windowContainer = nullptr;

private:
    void OnTouch(EndGameMultiplier* gate);
    void OnAllCharactersKilled();

    float _multiplierCollected = 1;
    MultiplierText* _multiplierText = nullptr;
};

class CountersEndGameView : public EndGameViewOf<CountersEndGameController> {
public:
    void Describe(engine::Fields& f) override;
    void Construct() override;
    const MultiplierText& multiplierTextTemplate() const { return *_multiplierTextTemplate; }

private:
    MultiplierText* _multiplierTextTemplate = nullptr;
};

class CountersEndGameInstaller : public EndGameInstaller<CountersEndGameController> {};

}  // namespace rollcall
