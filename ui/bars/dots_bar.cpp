/*
 * Builds a row of dots from a template and marks progress along it. InitTheDotsBar comes first,
 * replacing the old dots and resetting index; SetStep then works on the dot at index, while
 * SetTheCurrentStep fills from the front without using index. Each dot draws its own state by
 * switching two child objects.
 */
#include "ui/bars/dots_bar.h"

#include "platform/debug.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace Core::UISystem {

void UiDotsBarControl::InitTheDotsBar(int value) {
    index = 0;
    DropDots();
    if (!DotsHolder || !dotTemplate) {
        Debug::LogError("UI: [" + gameObject()->name() + "] dots bar has no holder or template");
        return;
    }
    for (int i = 0; i < value; ++i) {
        engine::GameObject* dot = engine().Instantiate(*dotTemplate, DotsHolder->transform());
        dot->SetActive(true);
        // With firstSiblingIndex 1, three dots take sibling positions 1, 2 and 3, behind the one
        // authored child.
        dot->transform()->SetSiblingIndex(i + firstSiblingIndex);
        uiDotsBarElements.emplace_back(dot->GetComponent<UiDotsBarElement>());
    }
}

void UiDotsBarControl::DropDots() {
    for (const engine::Ref<UiDotsBarElement>& element : uiDotsBarElements) {
        if (!element) {
            continue;
        }
        engine::GameObject* dot = element->gameObject();
        // Off and out of the holder now; freed at the end of the frame.
        dot->SetActive(false);
        dot->transform()->SetParent(nullptr, false);
        engine().Destroy(dot);
    }
    uiDotsBarElements.clear();
}

void UiDotsBarControl::SetStep(UiDotBarStep uiDotBarStep) {
    // After the last dot finishes, index equals the number of dots: with three dots, the call
    // after the third Finish stops here. A bar with no dots stops here at once.
    if (index >= static_cast<int>(uiDotsBarElements.size())) {
        Debug::LogError("index >= uiDotsBarElements.Count");
        return;
    }
    if (UiDotsBarElement* dot = uiDotsBarElements[index].get()) {
        dot->SetDot(uiDotBarStep);
    }
    if (uiDotBarStep == UiDotBarStep::Finish) {
        ++index;
    }
}

void UiDotsBarControl::SetTheCurrentStep(int count) {
    int dots = static_cast<int>(uiDotsBarElements.size());
    // Bounded by both numbers: a count of 5 on three dots fills three.
    for (int i = 0; i < count && i < dots; ++i) {
        if (UiDotsBarElement* dot = uiDotsBarElements[i].get()) {
            dot->SetDot(UiDotBarStep::Finish);
        }
    }
}

// At most one of the two is on; NotStarted turns both off.
void UiDotsBarElement::SetDot(UiDotBarStep dotBarStep) {
    if (half) {
        half->SetActive(dotBarStep == UiDotBarStep::InProgress);
    }
    if (full) {
        full->SetActive(dotBarStep == UiDotBarStep::Finish);
    }
}

}  // namespace Core::UISystem
