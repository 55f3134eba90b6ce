#pragma once

#include <filesystem>
#include <memory>

#include "engine/canvas/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
class Camera;
}

namespace rollcall::TextureSpriteUtils {

// Writes what the camera sees as a PNG of the texture's size, and leaves the same picture in the texture.
// Throws in a run that draws nothing.
void Save(const engine::Camera& camera, engine::Texture& target, const std::filesystem::path& path);

// Null when there is no such file.
std::unique_ptr<engine::Texture> LoadTexturePNG(const std::filesystem::path& path);
inline std::unique_ptr<engine::Sprite> LoadSpritePNG(const std::filesystem::path& path) {
    return LoadTexturePNG(path);
}

}  // namespace rollcall::TextureSpriteUtils
