#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/base/CoreBehaviour.h"

namespace engine {
class Fields;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace rollcall {

// Gives something one colour of its list.
class ColorSetter : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    // An index outside the list logs an error and changes nothing.
    void SetColor(int index);
    virtual void SetColor(engine::Color color) = 0;

private:
    std::vector<engine::Color> _colors;
};

class MaterialPropertyBlockColorSetter : public ColorSetter {
public:
    void Describe(engine::Fields& f) override;
    void Verify() override;
    using ColorSetter::SetColor;
    void SetColor(engine::Color color) override;

private:
    std::vector<engine::Renderer*> _renderers;
    int _materialIndex = 0;
    std::string _materialPropertyNameId;
};

// Also starts the systems afresh, so that no particle of the old colour is left.
class ParticleSystemMainColorSetter : public ColorSetter {
public:
    void Describe(engine::Fields& f) override;
    using ColorSetter::SetColor;
    void SetColor(engine::Color color) override;

private:
    std::vector<engine::ParticleSystem*> _particleSystems;
};

// Sets every colour setter at and below it together.
class ColorSetterController : public CoreBehaviour {
public:
    void Describe(engine::Fields& f) override;
    void SetColor(int index);
    // Leaves the stored index as it is.
    void SetColor(engine::Color color);
    std::vector<ColorSetter*> setters() const;

private:
    void OnStart() override { Validate(); }
    void ValidateInternal() override;

    int _colorIndex = 0;
};

}  // namespace rollcall
