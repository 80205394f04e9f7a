// The dots bar: rebuilt from its template with the old dots gone in the same frame, filled
// step by step, and refusing a step past its last dot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "ui/bars/dots_bar.h"
#include "widget_fixture.h"

namespace {

using Core::UISystem::UiDotBarStep;
using Core::UISystem::UiDotsBarControl;
using Core::UISystem::UiDotsBarElement;

// Puts a bar over a holder that already has a title in it, then compares the bar's own list of
// dots with the holder's children. The template gives each dot a half and a full picture, and Dots
// turns those into one letter per dot. InitTheDotsBar makes the dots and sets the index to 0, so
// it comes before any step.
class DotsBarTest : public widget_test::WidgetFixture {
  protected:
    DotsBarTest() {
        engine::GameObject* object = MakeRect("days");
        bar = object->AddComponent<UiDotsBarControl>();
        holder = MakeRect("holder", {0, 0}, {400, 50}, object->transform());
        MakeRect("title", {0, 0}, {100, 50}, holder->transform());  // what comes before the dots
        bar->DotsHolder = holder;
        bar->dotTemplate =
            engine::MakePrefabWith<engine::RectTransform>("dot", [](engine::GameObject& root) {
                engine::Engine& e = root.engine();
                auto* dot = root.AddComponent<UiDotsBarElement>();
                dot->half = e.CreateObjectWith<engine::RectTransform>("half", root.transform());
                dot->full = e.CreateObjectWith<engine::RectTransform>("full", root.transform());
                // Both pictures start off, which is what makes a fresh dot read as "-".
                dot->half->SetActive(false);
                dot->full->SetActive(false);
            });
    }
    // "-" not started, "h" half, "F" full, dot by dot.
    std::string Dots() const {
        std::string shown;
        for (const auto& dot : bar->uiDotsBarElements) {
            // Full is asked first, so a dot with both pictures on reads as "F".
            shown += dot->full->activeSelf() ? 'F' : dot->half->activeSelf() ? 'h' : '-';
        }
        return shown;
    }
    // The dots under the holder, in sibling order, as a layout would count them.
    std::vector<UiDotsBarElement*> DotsInHolder() const {
        std::vector<UiDotsBarElement*> found;
        for (const auto& child : holder->children()) {
            // The title has no dot component and is passed over.
            if (auto* dot = child->GetComponent<UiDotsBarElement>()) {
                found.push_back(dot);
            }
        }
        return found;
    }
    UiDotsBarControl* bar;
    engine::GameObject* holder;
};

TEST_F(DotsBarTest, ARebuiltBarHoldsOnlyItsNewDotsInTheSameFrame) {
    bar->InitTheDotsBar(5);
    game->Step(kFrame);
    // Moves the bar off its starting state, so the later index of 0 and the empty dots must come
    // from the rebuild.
    bar->SetStep(UiDotBarStep::Finish);

    // No frame is stepped after this, so dots merely waiting to be destroyed would still be
    // counted: 1 title, 5 old and 3 new would make 9 children instead of 4.
    bar->InitTheDotsBar(3);
    ASSERT_EQ(bar->uiDotsBarElements.size(), 3u);
    std::vector<UiDotsBarElement*> inHolder = DotsInHolder();
    ASSERT_EQ(inHolder.size(), 3u);
    EXPECT_EQ(holder->children().size(), 4u) << "the dropped dots left the holder at once";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(inHolder[i], bar->uiDotsBarElements[i].get());
        // The title holds sibling index 0, which shifts each dot by one.
        EXPECT_EQ(inHolder[i]->transform()->GetSiblingIndex(), i + 1);
    }
    EXPECT_EQ(bar->index, 0);
    EXPECT_EQ(Dots(), "---");
}

TEST_F(DotsBarTest, StepsFillTheDotsInTurnAndAStepPastTheLastIsRefused) {
    bar->InitTheDotsBar(3);
    // InProgress half fills the current dot; Finish fills it and moves on. The three calls give
    // "h--", "F--" and then "Fh-".
    bar->SetStep(UiDotBarStep::InProgress);
    bar->SetStep(UiDotBarStep::Finish);
    bar->SetStep(UiDotBarStep::InProgress);
    EXPECT_EQ(Dots(), "Fh-");

    bar->SetStep(UiDotBarStep::Finish);
    // Finishes the last dot without an InProgress before it, which is allowed.
    bar->SetStep(UiDotBarStep::Finish);
    EXPECT_EQ(Dots(), "FFF");
    // Begun only now, so the message found below comes from the refused step.
    engine::log::Capture errors;
    bar->SetStep(UiDotBarStep::InProgress);
    EXPECT_EQ(Dots(), "FFF");
    EXPECT_TRUE(errors.Contains("index >= uiDotsBarElements.Count"));

    bar->InitTheDotsBar(4);
    // The first two dots are filled directly and the index stays at the 0 the rebuild gave it.
    bar->SetTheCurrentStep(2);
    EXPECT_EQ(Dots(), "FF--");
    EXPECT_EQ(bar->index, 0) << "filling the done dots leaves the one in progress";
}

}  // namespace
