#pragma once
// Lays text out in a rect: runs of styled text are broken into lines at spaces where a word
// would cross the rect's right edge (and at '\n'), each line aligned on its own, the block
// aligned in the rect. The output is one quad per visible glyph plus the underline and
// strike-through bars, in the text's own space.

#include <string_view>
#include <vector>

#include "platform/ui/font_face.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"

namespace engine {

struct TextQuad {
    Rect area;
    Rect uv;
    Color color;
    // Italic: x moves by slant × (y − baseline).
    float slant = 0;
    float baseline = 0;
    bool bold = false;
};

struct TextLayout {
    std::vector<TextQuad> quads;
    int lineCount = 0;
    // The laid out block's width (the widest line) and height.
    Vec2 size;
};

// Characters the face lacks are drawn as '?' when it has that, else skipped.
TextLayout LayoutText(const std::vector<TextRun>& runs, const FontFace& face, const Rect& rect,
                      TextAlignment alignment);

// The next character of UTF-8 text, advancing `at`; malformed bytes read as U+FFFD.
char32_t NextCodepoint(std::string_view text, std::size_t& at);

}  // namespace engine
