/*
 * Restores the atlas pixels from their stored row differences and answers text layout's glyph and
 * kerning lookups. The constructor turns the baked tables into a glyph array and a pair map once,
 * with pixel rectangles rescaled to texture fractions. The lookups afterwards only read them. The
 * face keeps a reference to the baked data, which therefore has to outlive it.
 */
#include "platform/backends/gles/baked_font.h"

namespace engine::gles {

namespace {
constexpr char32_t kFirst = 0x20;
constexpr char32_t kCount = 0x7F - 0x20;

// The left character fills the high 32 bits, so a pair and its reverse get different keys.
std::uint64_t PairKey(char32_t left, char32_t right) {
    return (static_cast<std::uint64_t>(left) << 32) | right;
}
}  // namespace

std::vector<std::uint8_t> AtlasPixels(const BakedFontData& font) {
    auto width = static_cast<std::size_t>(font.atlasWidth);
    std::vector<std::uint8_t> pixels(
        font.rowDeltas, font.rowDeltas + width * static_cast<std::size_t>(font.atlasHeight));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        auto above = i < width ? 0 : pixels[i - width];
        // Going top to bottom, the row above is already restored when it is added. A stored 130
        // below a 10 gives 130 - 128 + 10 = 12, and the cast wraps results outside a byte.
        pixels[i] = static_cast<std::uint8_t>(pixels[i] - kRowDeltaBias + above);
    }
    return pixels;
}

BakedFontFace::BakedFontFace(const BakedFontData& data)
    : _data(data), _glyphs(kCount), _present(kCount, false) {
    auto w = static_cast<float>(data.atlasWidth), h = static_cast<float>(data.atlasHeight);
    for (int i = 0; i < data.glyphCount; ++i) {
        const BakedGlyph& g = data.glyphs[i];
        if (g.codepoint < kFirst || g.codepoint >= kFirst + kCount) {
            continue;
        }
        // The bitmap is stored from the top: the glyph's bottom edge is its last atlas row.
        GlyphInfo info;
        info.advance = g.advance;
        info.quad = {g.left, g.bottom, g.width, g.height};
        // The negative height makes v run from the glyph's bottom row to its top: in a
        // 256-pixel-high atlas, a glyph at row 64 and 32 high starts at 0.375 and ends at 0.25.
        info.uv = {g.atlasX / w, (g.atlasY + g.atlasHeight) / h, g.atlasWidth / w,
                   -g.atlasHeight / h};
        _glyphs[g.codepoint - kFirst] = info;
        _present[g.codepoint - kFirst] = true;
    }
    for (int i = 0; i < data.kerningCount; ++i) {
        const BakedKerning& k = data.kerning[i];
        // Zero pairs can be left out because Kerning returns 0 for a missing pair.
        if (k.amount != 0) {
            _kerning[PairKey(k.left, k.right)] = k.amount;
        }
    }
    // The middle of the solid block, clear of its bilinear fringe.
    float s = data.solidSize;
    _solid = {(data.solidX + s * 0.25f) / w, (data.solidY + s * 0.75f) / h, s * 0.5f / w,
              -s * 0.5f / h};
}

const GlyphInfo* BakedFontFace::Find(char32_t character) const {
    if (character < kFirst || character >= kFirst + kCount || !_present[character - kFirst]) {
        return nullptr;
    }
    return &_glyphs[character - kFirst];
}

float BakedFontFace::Kerning(char32_t left, char32_t right) const {
    auto found = _kerning.find(PairKey(left, right));
    return found == _kerning.end() ? 0.0f : found->second;
}

}  // namespace engine::gles
