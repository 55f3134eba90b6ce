#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {

// Turns one template file (see Content.h) into objects. Fields are read last, when all they may refer to exists.
class TemplateReader {
public:
    explicit TemplateReader(Scene& scene) : _scene(scene) {}

    SceneObject& Build(const FieldSource& file, const std::string& name);
    // Then verifies every component.
    void ReadFields(const FieldSource& file);

private:
    struct Unread {
        Component* component;
        const Json* fields;
        std::string place;
        bool overriding;
    };

    SceneObject& Place(const FieldSource& source, Transform* parent);
    void PlaceRepeated(const FieldSource& source, Transform& parent);
    void Apply(const FieldSource& source, SceneObject& object);
    void ApplyKey(std::string_view key, const FieldSource& value, SceneObject& object);
    void ApplyComponent(std::string_view type, const FieldSource& fields, size_t nth, SceneObject& object);

    Scene& _scene;
    SceneObject* _root = nullptr;
    std::vector<Unread> _unread;
};

}  // namespace engine
