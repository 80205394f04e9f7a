#pragma once
// The text wrapper widgets write through: one component that points at either a plain text or
// a rich text, so a widget does not care which kind its designer put on the screen.

#include <string>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"

namespace Core::UISystem {

class VN_UIComponents_GenericText : public engine::Component {
  public:
    // True: writes go to richText, else to plainText.
    bool useRichText = false;
    engine::Ref<engine::Text> plainText;
    engine::Ref<engine::RichText> richText;

    // Writes into the chosen text; nothing when that text is missing.
    void SetText(std::string context);
    // The chosen text's string; empty when that text is missing.
    std::string GetContext() const;

    std::string text() const { return GetContext(); }
    void set_text(std::string value) { SetText(std::move(value)); }

  private:
    engine::TextGraphic* Target() const;
};

}  // namespace Core::UISystem
