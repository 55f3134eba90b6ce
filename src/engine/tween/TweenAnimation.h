#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

class TypeRegistry;

// An authored tween of a transform's local place, such as a pulse, a bob or an endless spin:
//
//     "TweenAnimation": { "kind": "Move", "to": [0, 1, 0], "duration": 0.5, "loops": -1, "backAndForth": true }
//
// Further fields: target (its own transform), ease, delay, relative, from (play from "to" to the present value),
// ignoreTimeScale, playAtStart (true), vibrations (of a punch). An authored event may call "Play" and "Stop".
class TweenAnimation : public Component {
public:
    enum class Kind { Move, Rotate, Scale, PunchScale };
    friend constexpr std::string_view EnumNames(Kind) { return "Move Rotate Scale PunchScale"; }

    void Describe(Fields& f) override;
    std::function<void()> FindAction(std::string_view name) override;

    // Starts it unless it is playing. The result may be appended to a sequence.
    Tween Play();
    void Stop();

protected:
    void OnStart() override;

private:
    Tween MakeTween(Transform& target) const;

    Kind _kind = Kind::Scale;
    Transform* _target = nullptr;
    Vec3 _to;
    float _duration = 1;
    float _delay = 0;
    Ease _ease = Ease::OutQuad;
    int _loops = 1;
    int _vibrations = 1;
    bool _backAndForth = false;
    bool _relative = false;
    bool _from = false;
    bool _ignoreTimeScale = false;
    bool _playAtStart = true;

    Tween _tween;
};

void RegisterTweenTypes(TypeRegistry& types);

}  // namespace engine
