#pragma once

#include <functional>
#include <map>
#include <unordered_map>

#include "engine/canvas/Sprite.h"

namespace engine {

struct Glyph;

// One texture that takes in glyphs and sprites as they are first drawn. Places in it are given in texels.
class Atlas {
public:
    // Up to `growsTo` rows, it grows taller when a picture does not fit, keeping what it holds; past them it is emptied
    // when full, and enlarged if need be. One that only takes glyphs may keep their alpha alone.
    explicit Atlas(IVec2 size, int growsTo = 0, Texture::Channels channels = Texture::Channels::Color);

    const Texture& texture() const { return *_texture; }

    Rect white() const { return {_white.center(), {}}; }
    // The glyph is painted by the time this returns.
    Rect Find(Glyph& glyph);
    // A copy of the sprite that is fit to be shown at `scale` pixels for each of its own.
    Rect Find(const Sprite& sprite, float scale);

    // Runs `draw`, which makes all of one frame's look-ups. If they do not fit, the atlas is emptied, and if need be
    // enlarged, and `draw` runs again. So it does once the packed pictures first asked for in that frame are
    // unpacked, side by side, rather than one after another where they were asked for.
    void Fill(const std::function<void()>& draw);

private:
    // A stretch of the outline of what is taken, seen from above; together they span the atlas's width.
    struct Span {
        int x, y, width;
    };
    struct SpriteCopy {
        Ref<const Sprite> sprite;  // another may take the address of one that is gone
        Rect place;
    };

    using SpriteKey = std::pair<const Sprite*, int>;  // and the power of two that its copy is scaled by

    void Reset(IVec2 size);
    Rect Add(const Bitmap& picture);
    void Unpack();

    int _growsTo;
    Texture::Channels _channels;
    std::unique_ptr<Texture> _texture;
    std::vector<Span> _skyline;
    bool _full = false;
    Rect _white;
    std::unordered_map<const Glyph*, Rect> _glyphs;
    std::map<SpriteKey, SpriteCopy> _sprites;
    std::vector<SpriteKey> _toUnpack;  // packed pictures that the frame asked for
};

}  // namespace engine
