#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A colour in four bytes, for pixels and vertices.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static Color32 From(Color color) {
        const auto byte = [](float value) {
            return static_cast<std::uint8_t>(std::lround(Math::Clamp01(value) * 255));
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    friend bool operator==(const Color32&, const Color32&) = default;
};

// Pixels in memory, with premultiplied alpha and, like the screen, the bottom row first. It needs no window.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(IVec2 size, Color32 fill = {0, 0, 0, 0});

    // These throw a ContentError for bytes that are no such picture.
    static Bitmap FromPng(std::string_view bytes);
    // As large as fits into `size` with its proportions kept; a zero size means the drawing's own.
    static Bitmap FromSvg(std::string_view text, IVec2 size = {});
    // Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    // The pixels exactly as they are, deflated: a copy to keep that is far smaller, for Unpack alone to read.
    std::string Pack() const;
    static Bitmap Unpack(std::string_view packed);

    IVec2 size() const { return _size; }
    bool empty() const { return _pixels.empty(); }
    std::span<Color32> pixels() { return _pixels; }
    std::span<const Color32> pixels() const { return _pixels; }
    Color32& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _size.x + x]; }
    Color32 At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _size.x + x]; }

    // Both put another picture's bottom left corner at `at` and drop what sticks out. Paste replaces, Blend lays over.
    void Paste(const Bitmap& other, IVec2 at);
    void Blend(const Bitmap& other, IVec2 at);

private:
    IVec2 _size{};
    std::vector<Color32> _pixels;
};

}  // namespace engine
