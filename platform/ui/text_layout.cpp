/*
 * Runs are decoded into one flat array of characters, each remembering its run, and lines are
 * index ranges into that array. The lines have to be broken first, since the block's height
 * decides where the first one sits; each line is then measured, placed and turned into quads.
 * Breaking appends to the stored lines, so a Layouter serves a single Run, and LayoutText builds a
 * new one for each call.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kItalicSlant = 0.2f;
// This and the two offsets below are fractions of the run's font size; the slant above is sideways
// shift per unit of height over the baseline.
constexpr float kBarThickness = 0.06f;
constexpr float kUnderlineDrop = 0.12f;
constexpr float kStrikeRise = 0.28f;

struct Character {
    char32_t code;
    const GlyphInfo* glyph;  // nullptr: skipped
    int run;
};

struct Line {
    std::size_t begin, end;  // [begin, end) into the characters
};

class Layouter {
  public:
    Layouter(const std::vector<TextRun>& runs, const FontFace& face) : _runs(runs), _face(face) {
        // Null when the face has no '?'; characters it lacks then get a null glyph and take no
        // width.
        const GlyphInfo* fallback = face.Find(U'?');
        for (std::size_t r = 0; r < runs.size(); ++r) {
            std::size_t at = 0;
            while (at < runs[r].text.size()) {
                char32_t code = NextCodepoint(runs[r].text, at);
                // A newline stays in the array without a glyph, because BreakLines finds it by its
                // code.
                const GlyphInfo* glyph = code == U'\n' ? nullptr : face.Find(code);
                if (!glyph && code != U'\n') {
                    glyph = fallback;
                    // The code changes along with the glyph so that kerning is looked up for the
                    // character actually drawn.
                    code = U'?';
                }
                _chars.push_back({code, glyph, static_cast<int>(r)});
            }
        }
    }

    TextLayout Run(const Rect& rect, TextAlignment alignment) {
        BreakLines(rect.width);
        TextLayout layout;
        layout.lineCount = static_cast<int>(_lines.size());
        float blockHeight = 0;
        for (const Line& line : _lines) {
            blockHeight += LineSize(line) * _face.lineHeight();
        }
        // Relies on TextAlignment listing three columns per row: MiddleRight is 5, giving column 2
        // and row 1.
        int column = static_cast<int>(alignment) % 3;
        int row = static_cast<int>(alignment) / 3;
        // y grows upwards and top is the block's upper edge. A block 40 high, centred in a rect
        // from 0 to 100, starts at 70 and ends at 30.
        float top = row == 0   ? rect.y + rect.height
                    : row == 1 ? rect.y + (rect.height + blockHeight) * 0.5f
                               : rect.y + blockHeight;
        for (const Line& line : _lines) {
            float size = LineSize(line);
            // Half of the line gap goes above the ascent, the rest is left below the line.
            float baseline = top - size * (_face.lineGap() * 0.5f + _face.ascent());
            top -= size * _face.lineHeight();
            // Trailing spaces are left out, so a centred or right-aligned line is placed by its
            // last other character.
            float width = Width(line.begin, TrimmedEnd(line));
            layout.size.x = std::max(layout.size.x, width);
            float x = column == 0   ? rect.x
                      : column == 1 ? rect.x + (rect.width - width) * 0.5f
                                    : rect.x + rect.width - width;
            EmitLine(line, x, baseline, layout.quads);
        }
        layout.size.y = blockHeight;
        return layout;
    }

  private:
    float SizeOf(std::size_t i) const {
        return _runs[static_cast<std::size_t>(_chars[i].run)].fontSize;
    }

    // Includes the kerning against the previous character, except at the start of a line, so the
    // same character can have a different advance once a break moves it.
    float Advance(std::size_t i, std::size_t lineBegin) const {
        const Character& c = _chars[i];
        if (!c.glyph) {
            return 0;
        }
        float kerning =
            i > lineBegin && _chars[i - 1].glyph ? _face.Kerning(_chars[i - 1].code, c.code) : 0.0f;
        return (c.glyph->advance + kerning) * SizeOf(i);
    }

    float Width(std::size_t begin, std::size_t end) const {
        float width = 0;
        for (std::size_t i = begin; i < end; ++i) {
            width += Advance(i, begin);
        }
        return width;
    }

    std::size_t TrimmedEnd(const Line& line) const {
        std::size_t end = line.end;
        while (end > line.begin && _chars[end - 1].code == U' ') {
            --end;
        }
        return end;
    }

    // The largest font size on the line; an empty line keeps the size of the text around it.
    float LineSize(const Line& line) const {
        float size = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            size = std::max(size, SizeOf(i));
        }
        if (size > 0) {
            return size;
        }
        // For a blank line this is normally the newline that ends it. After a final newline
        // nothing follows, so the last character's size is used, or the first run's when there are
        // no characters.
        if (line.begin < _chars.size()) {
            return SizeOf(line.begin);
        }
        return _chars.empty() ? (_runs.empty() ? 0 : _runs.front().fontSize)
                              : SizeOf(_chars.size() - 1);
    }

    // Greedy breaking at the latest space. With characters 10 wide, no kerning and a width of 55,
    // "aa bb cc" breaks when the first c would reach 70, giving [0, 5) and [6, 8). A word with no
    // space before it on its line runs over the edge instead, and a width of zero or less turns
    // wrapping off.
    void BreakLines(float maxWidth) {
        std::size_t begin = 0;
        std::size_t lastSpace = 0;
        bool hasSpace = false;
        float pen = 0;
        for (std::size_t i = 0; i < _chars.size(); ++i) {
            char32_t code = _chars[i].code;
            if (code == U'\n') {
                _lines.push_back({begin, i});
                begin = i + 1;
                pen = 0;
                hasSpace = false;
                continue;
            }
            float advance = Advance(i, begin);
            // Spaces may cross the edge, as they are trimmed later. The small tolerance keeps
            // rounding from wrapping text that just fits.
            if (code != U' ' && maxWidth > 0 && hasSpace && pen + advance > maxWidth + 1e-3f) {
                _lines.push_back({begin, lastSpace});
                begin = lastSpace + 1;
                hasSpace = false;
                // The part of the word already walked moves to the new line, so it is measured
                // again from there, and the current character may lose its kerning.
                pen = Width(begin, i);
                advance = Advance(i, begin);
            }
            if (code == U' ') {
                lastSpace = i;
                hasSpace = true;
            }
            pen += advance;
        }
        // Added even when empty: text without characters counts as one line, and a final newline
        // opens another.
        _lines.push_back({begin, _chars.size()});
    }

    void EmitLine(const Line& line, float x, float baseline, std::vector<TextQuad>& out) const {
        struct Bar {
            bool open = false;
            float from = 0;
            int run = -1;
        } underline, strike;
        // The opening run sets the bar's colour, thickness and height. At size 50 an underline is
        // 3 thick and centred 6 below the baseline, so its lower edge is at baseline - 7.5.
        auto close = [&](Bar& bar, float to, float rise) {
            if (!bar.open) {
                return;
            }
            const TextRun& run = _runs[static_cast<std::size_t>(bar.run)];
            float thickness = run.fontSize * kBarThickness;
            float y = baseline + run.fontSize * rise - thickness * 0.5f;
            out.push_back({{bar.from, y, to - bar.from, thickness}, _face.solidUv(), run.color});
            bar.open = false;
        };
        auto track = [&](Bar& bar, bool on, int run, float at, float rise) {
            // A change of run ends the bar even if the next run has one too, since size or colour
            // may differ.
            if (bar.open && (!on || bar.run != run)) {
                close(bar, at, rise);
            }
            if (on && !bar.open) {
                bar = {true, at, run};
            }
        };
        float pen = x;
        std::size_t end = TrimmedEnd(line);
        for (std::size_t i = line.begin; i < end; ++i) {
            const Character& c = _chars[i];
            const TextRun& run = _runs[static_cast<std::size_t>(c.run)];
            float advance = Advance(i, line.begin);
            track(underline, run.underline, c.run, pen, -kUnderlineDrop);
            track(strike, run.strikethrough, c.run, pen, kStrikeRise);
            // Glyphs without an area, such as a space, give no quad but still move the pen, so
            // bars run on beneath them.
            if (c.glyph && c.glyph->quad.width > 0 && c.glyph->quad.height > 0) {
                float size = run.fontSize;
                // Kerning is recovered from the advance because it must shift this glyph itself,
                // not just the one after it.
                float kerning = advance - c.glyph->advance * size;
                const Rect& q = c.glyph->quad;
                out.push_back({{pen + kerning + q.x * size, baseline + q.y * size, q.width * size,
                                q.height * size},
                               c.glyph->uv,
                               run.color,
                               run.italic ? kItalicSlant : 0.0f,
                               baseline,
                               run.bold});
            }
            pen += advance;
        }
        close(underline, pen, -kUnderlineDrop);
        close(strike, pen, kStrikeRise);
    }

    // Both are references, so the runs and the face must outlive the Layouter.
    const std::vector<TextRun>& _runs;
    const FontFace& _face;
    std::vector<Character> _chars;
    std::vector<Line> _lines;
};

}  // namespace

// The caller must make sure that `at` is inside the text, as the lead byte is read unchecked.
char32_t NextCodepoint(std::string_view text, std::size_t& at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at++);
    if (lead < 0x80) {
        return lead;
    }
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    // A stray continuation byte or a lead of 0xF8 and above uses up one byte.
    if (extra < 0 || lead >= 0xF8) {
        return 0xFFFD;
    }
    // Keeps the lead's payload bits: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t code = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so it is read again as the start of the next
        // character.
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80) {
            return 0xFFFD;
        }
        code = (code << 6) | (byte(at++) & 0x3F);
    }
    return code;
}

TextLayout LayoutText(const std::vector<TextRun>& runs, const FontFace& face, const Rect& rect,
                      TextAlignment alignment) {
    return Layouter(runs, face).Run(rect, alignment);
}

}  // namespace engine
