#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

// Where the game has its say in how a template is pictured.
namespace rollcall::view {

// Before the copy wakes. There is no container here, and the game's components count on being injected.
void DisableGameComponents(engine::SceneObject& subject);

// Once the copy is awake, and before any time passes. The variant is one of those on the command line, or empty.
void PrepareForPicture(engine::SceneObject& subject, const std::string& variant);

}  // namespace rollcall::view
