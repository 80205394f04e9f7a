#pragma once
// Texts drawn on a canvas. Text shows its string as it is; RichText (rich_text.h) reads markup
// tags in it. Both share the string, font size, alignment and colour kept here.

#include <string>
#include <utility>

#include "platform/ui/graphic.h"

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class TextGraphic : public Graphic {
  public:
    const std::string& text() const { return _text; }
    virtual void set_text(std::string value) { _text = std::move(value); }
    // In canvas units.
    float fontSize() const { return _fontSize; }
    void set_fontSize(float value) { _fontSize = value; }
    TextAlignment alignment() const { return _alignment; }
    void set_alignment(TextAlignment value) { _alignment = value; }

    // The characters a reader sees, without markup.
    virtual std::string plainText() const { return _text; }

  private:
    std::string _text;
    float _fontSize = 36;
    TextAlignment _alignment = TextAlignment::UpperLeft;
};

// A text shown exactly as written.
class Text : public TextGraphic {};

}  // namespace engine
