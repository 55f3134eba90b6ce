#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Bitmap.h"
#include "engine/render/internal/gl/Handle.h"

namespace engine {

// A picture to draw with: an .svg or .png file, or a bitmap made by code. Texture coordinate (0, 0) is its bottom left.
// A drawing is rasterised, and anything is sent to the GPU, only when first needed.
class Texture : public Asset {
public:
    enum class Sampling {
        Plain,   // for atlases: no mipmaps, clamped
        Scaled,  // for pictures shown at any size: mipmapped, clamped
        Tiled,   // for surfaces: mipmapped, repeating
    };

    explicit Texture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}
    enum class Kept {
        // A transparent picture whose pixels are kept on the GPU alone, so that a large one is not held twice: each
        // written part goes there at the next Bind, and bitmap() is empty. For atlases.
        OnGpuOnly,
        // For a subclass whose painted pictures are many, kept for long and drawn only through an atlas: what Paint
        // makes is kept packed (Bitmap::Pack), and pixels() unpacks a copy.
        Packed,
    };
    enum class Channels {
        Color,
        // On the GPU alone: only each part's alpha is kept, in a quarter of the memory, and a shader reads it as red.
        AlphaOnly,
    };
    Texture(IVec2 size, Kept kept, Channels channels = Channels::Color)
        : _statedSize(size),
          _onGpuOnly(kept == Kept::OnGpuOnly),
          _packed(kept == Kept::Packed),
          _alphaOnly(channels == Channels::AlphaOnly) {}
    // Throws a ContentError if the text is no SVG drawing, or draws more than MostSegments: each command of a path
    // counts one, and each further set of its numbers one more; a circle, an ellipse or a rectangle counts four, and a
    // polygon one for each point.
    explicit Texture(std::string svg);
    static constexpr size_t MostSegments = 2000;

    // A drawing is given at its own size. A packed picture is unpacked for good.
    const Bitmap& bitmap() const;
    // A copy of the pixels, made if need be; a packed picture stays packed.
    Bitmap pixels() const;
    // Paints the picture now, if it is one that is painted, so that its first use need not.
    void Prepare() const;
    // The same a part at a time, so that no one frame need do it all: true once it is all done. A packed picture is
    // painted by the first call and packed by the second.
    bool PrepareAPart() const;
    IVec2 size() const { return _statedSize != IVec2(0) ? _statedSize : bitmap().size(); }
    // Empty unless it is a drawing; with it, Bitmap::FromSvg gives a crisp picture of any size.
    const std::string& svg() const { return _svg; }

    // The pixels are at hand, and asking for them will not make them. Never so on the GPU alone.
    bool painted() const { return !_bitmap.empty() || _packedPixels.has_value() || !_unpacked.empty(); }
    // Once painted, pixels() only reads what the texture holds, and may be called from another thread.
    bool packed() const { return _packed; }

    // Replaces a part; only those rows (or, on the GPU alone, that part) are sent to the GPU again.
    void Write(const Bitmap& part, IVec2 at);

    // On the GPU alone: takes storage of this size, at least as large, keeping every part where it was.
    void Grow(IVec2 size);

    // On the GPU alone: starts again in the storage that it has. What it held is cleared away as new parts come to
    // it, so that nothing drawn with it shows the old.
    void Clear();

    // Only while drawing.
    void Bind(Sampling sampling, int unit = 0) const;

protected:
    // For a subclass that makes its picture in Paint.
    explicit Texture(IVec2 size) : _statedSize(size) {}
    // Called when the pixels are first needed.
    virtual Bitmap Paint() const;

private:
    void ClearRowsTo(int row) const;

    std::string _svg;
    IVec2 _statedSize{};  // what a drawing says of itself, so that asking does not rasterise it
    mutable Bitmap _bitmap;
    bool _onGpuOnly = false;
    bool _packed = false;
    bool _alphaOnly = false;
    mutable std::optional<std::string> _packedPixels;
    mutable Bitmap _unpacked;                               // painted, and not yet packed
    mutable std::vector<std::pair<Bitmap, IVec2>> _unsent;  // on the GPU alone
    mutable int _clearRows = 0;  // on the GPU alone: rows from the first known to be transparent
    mutable gl::Handle _gpu;
    mutable int _staleFrom = 0;
    mutable int _staleEnd = 0;
    mutable bool _hasMipmaps = false;
    mutable bool _hasMipmapStorage = false;
};

}  // namespace engine
