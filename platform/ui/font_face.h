#pragma once
// The measures of a font as text layout needs them: per glyph its advance, where its picture
// sits around the pen, and where that picture lies in the renderer's glyph texture. Sizes are
// for a font size of 1 (multiply by the size in canvas units); y grows upwards.

#include "platform/ui/rect.h"

namespace engine {

struct GlyphInfo {
    float advance = 0;
    // The glyph's picture relative to the pen on the baseline; empty for blanks.
    Rect quad;
    // Where the picture lies in the glyph texture (texture coordinates).
    Rect uv;
};

class FontFace {
  public:
    virtual ~FontFace() = default;
    // Above the baseline, below it (positive), and the extra gap between lines.
    virtual float ascent() const = 0;
    virtual float descent() const = 0;
    virtual float lineGap() const = 0;
    // Nullptr when the face lacks the character.
    virtual const GlyphInfo* Find(char32_t character) const = 0;
    // Added to the advance between two neighbours.
    virtual float Kerning(char32_t /*left*/, char32_t /*right*/) const { return 0; }
    // A patch of the glyph texture that is fully covered: underlines and plain rectangles.
    virtual Rect solidUv() const = 0;

    float lineHeight() const { return ascent() + descent() + lineGap(); }
};

}  // namespace engine
