#include "engine/render/Texture.h"

#include <cctype>
#include <charconv>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/core/Error.h"
#include "engine/render/Graphics.h"

namespace engine {
namespace {

// 0 unless the tag gives it as a plain whole number.
int LengthIn(std::string_view tag, std::string_view attribute) {
    const size_t start = tag.find(attribute);
    if (start == std::string_view::npos) return 0;
    int length = 0;
    const char* end = std::from_chars(tag.data() + start + attribute.size(), tag.data() + tag.size(), length).ptr;
    return end < tag.data() + tag.size() && *end == '"' ? length : 0;
}

// How many numbers path data holds: "1.5.5-2e3" holds three.
size_t CountNumbers(std::string_view data, size_t& at) {
    const auto isDigit = [&](size_t i) { return i < data.size() && data[i] >= '0' && data[i] <= '9'; };
    size_t count = 0;
    while (at < data.size() &&
           (std::isalpha(static_cast<unsigned char>(data[at])) == 0 || data[at] == 'e' || data[at] == 'E')) {
        if (!isDigit(at) && !(data[at] == '.' && isDigit(at + 1))) {
            ++at;
            continue;
        }
        ++count;
        while (isDigit(at)) ++at;
        if (at < data.size() && data[at] == '.') ++at;
        while (isDigit(at)) ++at;
        const bool signedExponent = at + 1 < data.size() && (data[at + 1] == '-' || data[at + 1] == '+');
        if (at < data.size() && (data[at] == 'e' || data[at] == 'E') && isDigit(at + (signedExponent ? 2 : 1))) {
            at += signedExponent ? 2 : 1;
            while (isDigit(at)) ++at;
        }
    }
    return count;
}

// Each command counts one segment, and each further set of its numbers one more.
size_t PathSegments(std::string_view data) {
    constexpr std::string_view Commands = "mltvhcsqa";
    constexpr int NumbersOfEach[] = {2, 2, 2, 1, 1, 6, 4, 4, 7};
    size_t segments = 0;
    for (size_t at = 0; at < data.size();) {
        const char command = static_cast<char>(std::tolower(static_cast<unsigned char>(data[at++])));
        const size_t numbers = CountNumbers(data, at);
        const size_t kind = Commands.find(command);
        if (kind == std::string_view::npos) {
            segments += command == 'z' ? 1 : 0;
            continue;
        }
        const auto per = static_cast<size_t>(NumbersOfEach[kind]);
        segments += std::max<size_t>((numbers + per - 1) / per, 1);
    }
    return segments;
}

// The value of an attribute inside a tag, in either kind of quotes; empty if there is none.
std::string_view AttributeOf(std::string_view tag, std::string_view name) {
    for (const char quote : {'"', '\''}) {
        const std::string key = fmt::format(" {}={}", name, quote);
        const size_t start = tag.find(key);
        if (start == std::string_view::npos) continue;
        const size_t from = start + key.size();
        return tag.substr(from, tag.find(quote, from) - from);
    }
    return {};
}

// What the rasteriser has to draw, counted as it would count it: a circle, an ellipse or a rectangle is four curves
// or lines, and a polygon one line for each point.
size_t SegmentsOf(std::string_view svg) {
    size_t segments = 0;
    for (size_t open = svg.find('<'); open != std::string_view::npos; open = svg.find('<', open + 1)) {
        const std::string_view tag = svg.substr(open, svg.find('>', open) - open);
        const std::string_view name = tag.substr(1, tag.find_first_of(" \t\r\n/") - 1);
        if (name == "path") {
            segments += PathSegments(AttributeOf(tag, "d"));
        } else if (name == "polygon" || name == "polyline") {
            size_t at = 0;
            segments += CountNumbers(AttributeOf(tag, "points"), at) / 2;
        } else if (name == "circle" || name == "ellipse" || name == "rect") {
            segments += 4;
        } else if (name == "line") {
            segments += 1;
        }
    }
    return segments;
}

constexpr int StripRows = 64;

struct Layout {
    GLint internal;
    GLenum format;
    int bytes;  // a pixel
};

Layout LayoutOf(bool alphaOnly) {
    return alphaOnly ? Layout{GL_R8, GL_RED, 1} : Layout{GL_RGBA8, GL_RGBA, 4};
}

// Storage that the driver is not told what to hold may hold anything; this sends it clear rows, a strip at a time.
void ClearOnGpu(Layout layout, int width, int fromRow, int toRow) {
    const std::vector<std::uint8_t> clear(static_cast<size_t>(width) * StripRows * layout.bytes);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int y = fromRow; y < toRow; y += StripRows)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, std::min(StripRows, toRow - y), layout.format, GL_UNSIGNED_BYTE,
                        clear.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

// A part's alpha alone, row by row.
std::vector<std::uint8_t> AlphaOf(const Bitmap& part) {
    std::vector<std::uint8_t> alpha;
    alpha.reserve(part.pixels().size());
    for (const Color32& pixel : part.pixels()) alpha.push_back(pixel.a);
    return alpha;
}

}  // namespace

Texture::Texture(std::string svg) : _svg(std::move(svg)) {
    const size_t root = _svg.find("<svg");
    if (root == std::string::npos) throw ContentError("not an SVG drawing");
    // Drawing grows faster than the segments do: the tenfold of this takes seconds.
    if (const size_t segments = SegmentsOf(_svg); segments > MostSegments) {
        throw ContentError(fmt::format("it draws {} segments of paths and shapes; a drawing may have at most {}",
                                       segments, MostSegments));
    }
    const std::string_view tag = std::string_view(_svg).substr(root, _svg.find('>', root) - root);
    const IVec2 stated(LengthIn(tag, " width=\""), LengthIn(tag, " height=\""));
    if (stated.x > 0 && stated.y > 0) _statedSize = stated;
}

Bitmap Texture::Paint() const {
    return _svg.empty() ? Bitmap() : Bitmap::FromSvg(_svg);
}

const Bitmap& Texture::bitmap() const {
    if (_bitmap.empty()) _bitmap = _packed ? pixels() : Paint();
    return _bitmap;
}

Bitmap Texture::pixels() const {
    if (!_packed) return bitmap();
    if (!_unpacked.empty()) return _unpacked;
    Prepare();
    return Bitmap::Unpack(*_packedPixels);
}

void Texture::Prepare() const {
    while (!PrepareAPart()) {
    }
}

bool Texture::PrepareAPart() const {
    if (!_packed) {
        bitmap();
    } else if (!_packedPixels && _unpacked.empty()) {
        _unpacked = Paint();
        return false;
    } else if (!_packedPixels) {
        _packedPixels = std::exchange(_unpacked, {}).Pack();
    }
    return true;
}

void Texture::Write(const Bitmap& part, IVec2 at) {
    if (_onGpuOnly) {
        _unsent.emplace_back(part, at);
        return;
    }
    const int height = bitmap().size().y;
    _bitmap.Paste(part, at);
    _staleFrom = std::max(0, _staleFrom < _staleEnd ? std::min(_staleFrom, at.y) : at.y);
    _staleEnd = std::min(height, std::max(_staleEnd, at.y + part.size().y));
}

void Texture::Grow(IVec2 size) {
    const IVec2 old = this->size();
    _statedSize = size;
    if (!_gpu) return;
    gl::Handle grown(gl::Handle::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, grown.name());
    const Layout layout = LayoutOf(_alphaOnly);
    glTexImage2D(GL_TEXTURE_2D, 0, layout.internal, size.x, size.y, 0, layout.format, GL_UNSIGNED_BYTE, nullptr);
    // Only the rows that were sent or cleared hold anything; the others are cleared as parts come down to them.
    if (const int rows = std::min(_clearRows, old.y); rows > 0) {
        GLint reading = 0;
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
        const gl::Handle frame(gl::Handle::Kind::Framebuffer);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.name());
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _gpu.name(), 0);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, old.x, rows);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    }
    _gpu = std::move(grown);
}

void Texture::Clear() {
    _unsent.clear();
    _clearRows = 0;
}

void Texture::ClearRowsTo(int row) const {
    if (row <= _clearRows) return;
    const IVec2 extent = size();
    const int end = std::min(extent.y, (row + StripRows - 1) / StripRows * StripRows);
    ClearOnGpu(LayoutOf(_alphaOnly), extent.x, _clearRows, end);
    _clearRows = end;
}

void Texture::Bind(Sampling sampling, int unit) const {
    const IVec2 extent = _onGpuOnly ? size() : bitmap().size();
    const bool isNew = !_gpu;
    if (isNew) _gpu = gl::Handle(gl::Handle::Kind::Texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _gpu.name());

    if (_onGpuOnly) {
        // Clearing what it has, rather than getting new storage, keeps the driver from holding the old beside the
        // new until it has drawn with it.
        const Layout layout = LayoutOf(_alphaOnly);
        if (isNew)
            glTexImage2D(GL_TEXTURE_2D, 0, layout.internal, extent.x, extent.y, 0, layout.format, GL_UNSIGNED_BYTE,
                         nullptr);
        // Rows are cleared only as parts come down to them, and a row past each part, which smooth sampling reaches:
        // storage that nothing was written to is never touched, and the first frame does not wait on clearing it.
        for (const auto& [part, at] : _unsent) {
            ClearRowsTo(at.y + part.size().y + 1);
            if (_alphaOnly) {
                glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
                glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, part.size().x, part.size().y, GL_RED, GL_UNSIGNED_BYTE,
                                AlphaOf(part).data());
                glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            } else {
                glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, part.size().x, part.size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                                part.pixels().data());
            }
        }
        // Each smaller copy is made from the whole.
        if (sampling != Sampling::Plain) ClearRowsTo(extent.y);
        if (!_unsent.empty()) _hasMipmaps = false;
        _unsent.clear();
    } else if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, extent.x, extent.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     _bitmap.pixels().data());
    } else if (_staleFrom < _staleEnd) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _staleFrom, extent.x, _staleEnd - _staleFrom, GL_RGBA, GL_UNSIGNED_BYTE,
                        &_bitmap.At(0, _staleFrom));
        _hasMipmaps = false;
    }
    _staleFrom = _staleEnd = 0;

    const bool mipmapped = sampling != Sampling::Plain;
    if (mipmapped && !_hasMipmaps) {
        if (auto* graphics = FindService<Graphics>())
            graphics->MakeMipmaps(extent, std::exchange(_hasMipmapStorage, true), _alphaOnly);
        else
            glGenerateMipmap(GL_TEXTURE_2D);
        _hasMipmaps = true;
    }
    const GLint wrap = sampling == Sampling::Tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace engine
