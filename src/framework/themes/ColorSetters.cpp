/*
 * Recolours renderers and particle systems, either by an index into each setter's own list or by a
 * colour given directly. The index form ends in the virtual colour form, which does the work. A
 * controller passes either form to the setters at and below it, and remembers the last index.
 */
#include "framework/themes/ColorSetters.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace rollcall {

void ColorSetter::Describe(engine::Fields& f) {
    f("_colors", _colors);
}

void ColorSetter::SetColor(int index) {
    // With three colours, 0 to 2 pass, while -1 and 3 are logged. std::ssize is signed, so the
    // comparison with a negative index holds.
    if (index < 0 || index >= std::ssize(_colors))
        return engine::Log::Error("{} has no colour {}.", object().path(), index);
    SetColor(_colors[index]);
}

void MaterialPropertyBlockColorSetter::Describe(engine::Fields& f) {
    ColorSetter::Describe(f);
    f("_renderers", _renderers)("_materialIndex", _materialIndex)("_materialPropertyNameId", _materialPropertyNameId);
}

void MaterialPropertyBlockColorSetter::Verify() {
    if (_materialIndex != 0) throw engine::ContentError("a renderer has one material, so _materialIndex must be 0");
}

void MaterialPropertyBlockColorSetter::SetColor(engine::Color color) {
    for (engine::Renderer* renderer : _renderers)
        renderer->SetPropertyBlock(engine::PropertyBlock().SetColor(_materialPropertyNameId, color));
}

void ParticleSystemMainColorSetter::Describe(engine::Fields& f) {
    ColorSetter::Describe(f);
    f("_particleSystems", _particleSystems);
}

void ParticleSystemMainColorSetter::SetColor(engine::Color color) {
    for (engine::ParticleSystem* system : _particleSystems) {
        // The colour goes in before Play(), so the restarted system emits with it from the start.
        system->setStartColor(color);
        system->Stop();
        system->Play();
    }
}

void ColorSetterController::Describe(engine::Fields& f) {
    f("_colorIndex", _colorIndex);
}

std::vector<ColorSetter*> ColorSetterController::setters() const {
    return GetComponentsInChildren<ColorSetter>(engine::Inactive::Include);
}

void ColorSetterController::SetColor(int index) {
    // Stored first, because ValidateInternal() takes the index from this field.
    _colorIndex = index;
    Validate();
}

void ColorSetterController::SetColor(engine::Color color) {
    for (ColorSetter* setter : setters()) setter->SetColor(color);
}

void ColorSetterController::ValidateInternal() {
    // Each setter looks the index up in its own list, so one index can mean different colours. A
    // setter whose list is too short logs an error and the rest still change.
    for (ColorSetter* setter : setters()) setter->SetColor(_colorIndex);
}

}  // namespace rollcall
