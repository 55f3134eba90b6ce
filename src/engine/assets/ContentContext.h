#pragma once

#include "engine/assets/Fields.h"

namespace engine {

class SceneObject;

// Resolves the references in a content file: other files, assets written in place and, for a component's fields,
// paths from its object.
class ContentContext : public FieldContext {
public:
    explicit ContentContext(SceneObject* origin = nullptr) : _origin(origin) {}

    std::vector<Object*> Resolve(const FieldSource& source, ObjectKind kind) override;
    bool allowsUnknownFields() const override { return false; }

    // The objects that a path leads to; at least one, or the source fails.
    static std::vector<SceneObject*> Follow(SceneObject& origin, std::string_view path, const FieldSource& source);

private:
    SceneObject* _origin;
};

}  // namespace engine
