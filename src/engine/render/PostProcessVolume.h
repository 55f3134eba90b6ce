#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// While enabled, tints the edges of the world's picture by its weight. Authored: "weight" (0 to 1) and "color".
class PostProcessVolume : public Component {
public:
    void Describe(Fields& f) override;

    float weight() const { return _weight; }
    void setWeight(float weight) { _weight = weight; }
    Color color() const { return _color; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _weight = 0;
    Color _color{1, 0.1f, 0.1f, 0.7f};
};

}  // namespace engine
