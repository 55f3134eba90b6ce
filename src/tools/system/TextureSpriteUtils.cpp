/*
 * Renders a camera's view into a PNG file and a texture, and reads a PNG file back as a new
 * texture. Saving needs the Graphics service, while loading needs just the file.
 */
#include "tools/system/TextureSpriteUtils.h"

#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/render/Graphics.h"

namespace rollcall::TextureSpriteUtils {

void Save(const engine::Camera& camera, engine::Texture& target, const std::filesystem::path& path) {
    auto* graphics = engine::FindService<engine::Graphics>();
    if (!graphics) throw std::logic_error("There is no picture to save in a run without graphics");

    // Rendering once at the texture's size gives the file and the texture the same picture.
    const engine::Bitmap picture = graphics->Render(camera, target.size());
    picture.SavePng(path);
    target.Write(picture, {0, 0});
}

std::unique_ptr<engine::Texture> LoadTexturePNG(const std::filesystem::path& path) {
    // Binary mode keeps the PNG bytes free of newline translation.
    const std::ifstream file(path, std::ios::binary);
    if (!file) return nullptr;

    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::make_unique<engine::Texture>(engine::Bitmap::FromPng(bytes.view()));
}

}  // namespace rollcall::TextureSpriteUtils
