#pragma once
// A text with markup: <b>, <i>, <u>, <s>, <color=#RRGGBB[AA]> (or #RGB[A], or a name such as
// red), <size=N> (canvas units), <size=N%> (of the font size) and <size=+N>/<size=-N> (added to
// it), each closed by its </tag>. The string keeps its tags; plainText() and runs() read them. A
// tag that is not one of these, has a bad value or closes nothing is shown as written, so an
// authoring slip stays visible.

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/text.h"

namespace engine {

// A stretch of text in one style.
struct TextRun {
    std::string text;
    Color color;
    float fontSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
};

// Splits marked-up text into runs, starting from the given colour and size.
std::vector<TextRun> ParseRichText(std::string_view source, Color baseColor, float baseSize);

class RichText : public TextGraphic {
  public:
    // Off: tags are plain characters.
    bool richText() const { return _richText; }
    void set_richText(bool value) { _richText = value; }

    std::string plainText() const override;
    std::vector<TextRun> runs() const;

  private:
    bool _richText = true;
};

}  // namespace engine
