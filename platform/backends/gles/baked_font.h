#pragma once
// The glyph atlas baked at build time, as the font face text layout measures with.

#include <unordered_map>
#include <vector>

#include "platform/backends/gles/baked_font_data.h"
#include "platform/ui/font_face.h"

namespace engine::gles {

class BakedFontFace final : public FontFace {
  public:
    explicit BakedFontFace(const BakedFontData& data = kBakedFont);

    float ascent() const override { return _data.ascent; }
    float descent() const override { return _data.descent; }
    float lineGap() const override { return _data.lineGap; }
    const GlyphInfo* Find(char32_t character) const override;
    float Kerning(char32_t left, char32_t right) const override;
    Rect solidUv() const override { return _solid; }

    const BakedFontData& data() const { return _data; }

  private:
    const BakedFontData& _data;
    std::vector<GlyphInfo> _glyphs;  // by codepoint − 0x20
    std::vector<bool> _present;
    std::unordered_map<std::uint64_t, float> _kerning;
    Rect _solid;
};

}  // namespace engine::gles
