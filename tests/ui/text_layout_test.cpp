/*
 * Checks the text layout and its UTF-8 decoder against a made-up font whose measures can be worked
 * out by hand. Lay turns one string into a single white run and passes it to LayoutText with that
 * font; the tests then read back the quads, the line count and the block size. At the default size
 * of 10 a glyph advances 5 units and a line is 10 high, 8 above the baseline and 2 below it. The y
 * axis points up, so a lower line has a smaller y.
 */
#include "platform/ui/text_layout.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using engine::GlyphInfo;
using engine::Rect;
using engine::TextAlignment;
using engine::TextLayout;
using engine::TextRun;

// Every glyph half as wide as the size and 0.7 high on the baseline; the space is blank; 'é'
// is missing. "AV" kerns by -0.1.
class MonoFace final : public engine::FontFace {
  public:
    MonoFace() {
        for (char32_t c = 0x21; c < 0x7F; ++c) {
            _glyphs[c] = GlyphInfo{0.5f, {0, 0, 0.5f, 0.7f}, {0, 0, 0.1f, 0.1f}};
        }
        // The space has an entry of its own, so it moves the pen like a glyph, but its empty rects
        // give the layout nothing to draw.
        _glyphs[U' '] = GlyphInfo{0.5f, {}, {}};
    }
    float ascent() const override { return 0.8f; }
    float descent() const override { return 0.2f; }
    float lineGap() const override { return 0; }
    const GlyphInfo* Find(char32_t c) const override {
        auto found = _glyphs.find(c);
        return found == _glyphs.end() ? nullptr : &found->second;
    }
    float Kerning(char32_t a, char32_t b) const override {
        return a == U'A' && b == U'V' ? -0.1f : 0.0f;
    }
    Rect solidUv() const override { return {0.9f, 0.9f, 0.01f, 0.01f}; }

  private:
    std::map<char32_t, GlyphInfo> _glyphs;
};

TextLayout Lay(const std::string& text, Rect rect, TextAlignment alignment, float size = 10) {
    static const MonoFace face;
    return LayoutText({TextRun{text, engine::Color::White(), size}}, face, rect, alignment);
}

TEST(TextLayout, AlignmentPlacesTheBlockInTheRect) {
    // "ab" makes a 10 x 10 block. Its baseline is 100 - 8 = 92 at the top, 55 - 8 = 47 in the
    // middle and 10 - 8 = 2 at the bottom; its left edge is (100 - 10) / 2 = 45 when centred and
    // 100 - 10 = 90 at the right.
    struct Case {
        TextAlignment alignment;
        float firstX, baseline;
    } cases[] = {
        {TextAlignment::UpperLeft, 0, 92},    {TextAlignment::UpperCenter, 45, 92},
        {TextAlignment::MiddleRight, 90, 47}, {TextAlignment::LowerCenter, 45, 2},
        {TextAlignment::LowerRight, 90, 2},   {TextAlignment::MiddleLeft, 0, 47},
    };
    for (const Case& c : cases) {
        TextLayout layout = Lay("ab", {0, 0, 100, 100}, c.alignment);
        ASSERT_EQ(layout.quads.size(), 2u);
        EXPECT_FLOAT_EQ(layout.quads[0].area.x, c.firstX) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(layout.quads[0].area.y, c.baseline) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(layout.quads[1].area.x, c.firstX + 5);
    }
}

TEST(TextLayout, WordsWrapAtTheRightEdgeAndAtNewlines) {
    // "aaa bbb" is 7 x 5 = 35 wide, so it fits in 40 but not in 20. An empty line between two
    // newlines counts, empty text still has one line, a word wider than the rect is not split, and
    // a width of 0 turns wrapping off.
    struct Case {
        std::string text;
        float width;
        int lines;
    } cases[] = {
        {"aaa bbb", 40, 1}, {"aaa bbb", 20, 2}, {"aaa bbb ccc", 40, 2}, {"a\nb", 100, 2},
        {"a\n\nb", 100, 3}, {"", 100, 1},       {"longword", 10, 1},    {"aaa bbb", 0, 1},
    };
    for (const Case& c : cases) {
        TextLayout layout = Lay(c.text, {0, 0, c.width, 100}, TextAlignment::UpperLeft);
        EXPECT_EQ(layout.lineCount, c.lines) << c.text << " in " << c.width;
    }
    TextLayout wrapped = Lay("aaa bbb", {0, 0, 20, 100}, TextAlignment::UpperLeft);
    ASSERT_EQ(wrapped.quads.size(), 6u);
    EXPECT_FLOAT_EQ(wrapped.quads[3].area.x, 0);        // 'b' starts the next line
    EXPECT_FLOAT_EQ(wrapped.quads[3].area.y, 92 - 10);  // one line height lower
    EXPECT_FLOAT_EQ(wrapped.size.x, 15);                // trailing space not counted
    EXPECT_FLOAT_EQ(wrapped.size.y, 20);
}

TEST(TextLayout, CentredLinesIgnoreTheirTrailingSpace) {
    // With its three spaces the line would be 25 wide and start at 37.5; measured as "ab" alone it
    // starts at 45.
    TextLayout layout = Lay("ab   ", {0, 0, 100, 100}, TextAlignment::UpperCenter);
    EXPECT_FLOAT_EQ(layout.quads[0].area.x, 45);
}

TEST(TextLayout, LargerRunsMakeTheLineTallerAndStylesReachTheQuads) {
    static const MonoFace face;
    std::vector<TextRun> runs = {TextRun{"a", engine::Color::White(), 10},
                                 TextRun{"B", {1, 0, 0, 1}, 20, true, true, true, false}};
    TextLayout layout = LayoutText(runs, face, {0, 0, 100, 100}, TextAlignment::UpperLeft);
    ASSERT_EQ(layout.quads.size(), 3u);                 // a, B, B's underline
    EXPECT_FLOAT_EQ(layout.quads[0].area.y, 100 - 16);  // the baseline under the big ascent
    // 0.7 of the run's own size of 20, not of the first run's 10.
    EXPECT_FLOAT_EQ(layout.quads[1].area.height, 14);
    EXPECT_TRUE(layout.quads[1].bold);
    EXPECT_GT(layout.quads[1].slant, 0);
    EXPECT_EQ(layout.quads[1].color, (engine::Color{1, 0, 0, 1}));
    const auto& bar = layout.quads[2];
    EXPECT_FLOAT_EQ(bar.area.x, 5);
    EXPECT_FLOAT_EQ(bar.area.width, 10);
    EXPECT_LT(bar.area.y, 84);  // below the baseline
    EXPECT_EQ(bar.uv, face.solidUv());
}

TEST(TextLayout, KerningAndMissingGlyphs) {
    TextLayout kerned = Lay("AV", {0, 0, 100, 100}, TextAlignment::UpperLeft);
    // V starts at 5 - 0.1 x 10 = 4, and its own advance of 5 brings the width to 9.
    EXPECT_FLOAT_EQ(kerned.quads[1].area.x, 4);
    EXPECT_FLOAT_EQ(kerned.size.x, 9);
    TextLayout missing = Lay("\xC3\xA9!", {0, 0, 100, 100}, TextAlignment::UpperLeft);
    EXPECT_EQ(missing.quads.size(), 2u);  // 'é' drawn as '?'
}

TEST(TextLayout, Utf8Decoding) {
    struct Case {
        std::string text;
        std::vector<char32_t> codes;
    } cases[] = {
        {"a", {U'a'}},
        {"\xC3\xA9", {0xE9}},
        {"\xE2\x82\xAC", {0x20AC}},
        {"\xF0\x9F\x92\xB0", {0x1F4B0}},
        {"\xC3", {0xFFFD}},
        {"\x80z", {0xFFFD, U'z'}},
    };
    for (const Case& c : cases) {
        std::vector<char32_t> codes;
        std::size_t at = 0;
        while (at < c.text.size()) {
            // NextCodepoint moves `at` past what it read, which is what ends this loop. A stray
            // 0x80 uses up one byte, so the 'z' after it is still decoded.
            codes.push_back(engine::NextCodepoint(c.text, at));
        }
        EXPECT_EQ(codes, c.codes) << c.text;
    }
}

}  // namespace
