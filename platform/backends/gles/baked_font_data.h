#pragma once
// The glyph atlas baked from the game's font at build time (tools/bake_glyph_atlas.cpp writes
// the generated source that defines kBakedFont): signed distance fields of the printable ASCII
// characters in one single-channel texture, with the measures text layout needs.

#include <cstdint>
#include <vector>

namespace engine::gles {

// Measures are for a font size of 1 (one em); y grows upwards. Atlas rectangles are in pixels,
// rows counted from the top of the bitmap as stored.
struct BakedGlyph {
    std::uint32_t codepoint;
    float advance;
    float left, bottom, width, height;
    std::uint16_t atlasX, atlasY, atlasWidth, atlasHeight;
};

struct BakedKerning {
    std::uint32_t left, right;
    float amount;
};

struct BakedFontData {
    const char* fontName;
    int atlasWidth, atlasHeight;
    // Row by row from the top, each row stored as its difference from the row above (modulo
    // 256), which compresses far better than the field itself, plus kRowDeltaBias;
    // AtlasPixels() restores it.
    const std::uint8_t* rowDeltas;
    float ascent, descent, lineGap;
    // Distance-field units per em: how far the field reaches beyond the edge.
    float pixelsPerEm;
    float spreadPixels;
    // A block of fully inside pixels, for plain rectangles drawn from the same texture.
    std::uint16_t solidX, solidY, solidSize;
    const BakedGlyph* glyphs;
    int glyphCount;
    const BakedKerning* kerning;
    int kerningCount;
};

// Added to every stored difference. Unbiased, most of them are zeros, and the web build's
// optimiser cuts such an array into a segment between every two runs of zeros: thousands of
// segment headers that compress far worse than the zeros they replace. A difference of 128
// (half the range, in one row step) does not occur in a distance field, so no stored byte is 0.
inline constexpr std::uint8_t kRowDeltaBias = 128;

extern const BakedFontData kBakedFont;

// The atlas as the texture takes it: 128 is the glyph's edge, higher values lie inside.
std::vector<std::uint8_t> AtlasPixels(const BakedFontData& font);

}  // namespace engine::gles
