/*
 * Reads and writes both go through Target, so they agree on the chosen text. The flag is read on
 * each call, so flipping it redirects later calls but copies no text across.
 */
#include "ui/generic_text.h"

namespace Core::UISystem {

engine::TextGraphic* VN_UIComponents_GenericText::Target() const {
    if (useRichText) {
        return richText.get();
    }
    return plainText.get();
}

void VN_UIComponents_GenericText::SetText(std::string context) {
    if (engine::TextGraphic* target = Target()) {
        target->set_text(std::move(context));
    }
}

std::string VN_UIComponents_GenericText::GetContext() const {
    engine::TextGraphic* target = Target();
    return target ? target->text() : std::string();
}

}  // namespace Core::UISystem
