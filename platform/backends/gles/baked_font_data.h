#pragma once
// The glyph atlas baked from the game's font at build time (tools/bake_glyph_atlas.cpp writes
// the generated source that defines kBakedFont): signed distance fields of the printable ASCII
// characters in one single-channel texture, with the measures text layout needs.

#include <cstdint>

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
    // Row by row from the top; 128 is the glyph's edge, higher values lie inside.
    const std::uint8_t* pixels;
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

extern const BakedFontData kBakedFont;

}  // namespace engine::gles
