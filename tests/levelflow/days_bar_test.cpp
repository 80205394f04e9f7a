// The days bar at a level start: the day's dots with those of the levels already won filled,
// the day's and the next day's numbers and "DAY n".

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "end_screens_fixture.h"
#include "levelflow/days/days_bar.h"
#include "platform/prefab.h"

namespace levelflow_test {
namespace {

using BaseProject::DaySystem::UI::VN_DaySystem_UI_DaysBar;
using Core::UISystem::UiDotsBarElement;

// Builds a bar by hand for each case and reads it back as text, so that a case can name its day,
// next day and dots in one short line.
class DaysBarTest : public EndScreensFixture {
  protected:
    // The object stays switched off until every field is set, so nothing the bar does on being
    // enabled can meet a null holder, template or text.
    VN_DaySystem_UI_DaysBar* MakeBar() {
        engine::GameObject* object = Rect("DaysBar");
        object->SetActive(false);
        auto* bar = object->AddComponent<VN_DaySystem_UI_DaysBar>();
        bar->DotsHolder = Rect("Dots", object->transform());
        bar->dotTemplate =
            engine::MakePrefabWith<engine::RectTransform>("Dot", [](engine::GameObject& root) {
                engine::Engine& e = root.engine();
                auto* dot = root.AddComponent<UiDotsBarElement>();
                dot->half = e.CreateObjectWith<engine::RectTransform>("half", root.transform());
                dot->full = e.CreateObjectWith<engine::RectTransform>("full", root.transform());
                // The filled half starts hidden, so a dot reads as filled only if the bar switched
                // it on.
                dot->full->SetActive(false);
            });
        bar->startText = Rect("Day", object->transform())->AddComponent<engine::Text>();
        bar->endText = Rect("NextDay", object->transform())->AddComponent<engine::Text>();
        engine::GameObject* panel = Rect("Panel", object->transform());
        bar->dayPanel = panel->AddComponent<Core::UISystem::VN_UIComponents_GenericText>();
        bar->dayPanel->plainText = panel->AddComponent<engine::Text>();
        object->SetActive(true);
        return bar;
    }
    // Gives one character per dot in the bar's order, F where the filled half is on: "FF-" is a
    // day of three levels with two won.
    static std::string Dots(const VN_DaySystem_UI_DaysBar& bar) {
        std::string shown;
        for (const auto& dot : bar.uiDotsBarElements) {
            shown += dot->full->activeSelf() ? 'F' : '-';
        }
        return shown;
    }
};

// Days of 3 and 5 levels put levels 0 to 2 in day 1 and 3 to 7 in day 2. Level 9 lies past the
// table: day 3 starts at 8 with the last length, 5, repeated, so one dot is filled.
TEST_F(DaysBarTest, ShowsTheDayOfTheLevelWithTheDotsOfTheLevelsWonBeforeItFilled) {
    UseTables({}, {}, {3, 5});
    struct Case {
        int level;
        const char* dots;
        const char *day, *next;
    };
    for (Case c : {Case{0, "---", "1", "2"},
                   {2, "FF-", "1", "2"},
                   {3, "-----", "2", "3"},
                   {5, "FF---", "2", "3"},
                   {9, "F----", "3", "4"}}) {
        SCOPED_TRACE(c.level);
        // Saved before the bar is built, so the bar opens on this case's level.
        Core::VN_ProgressionSystem_ProgressionManager::SaveProgressionForCore("Core1", c.level);
        VN_DaySystem_UI_DaysBar* bar = MakeBar();
        game->Step(kFrame);
        EXPECT_EQ(Dots(*bar), c.dots);
        EXPECT_EQ(bar->startText->text(), c.day);
        EXPECT_EQ(bar->endText->text(), c.next);
        EXPECT_EQ(bar->dayPanel->GetContext(), std::string("DAY ") + c.day);
        // A won level fills its own dot too.
        bar->SetTheCurrentStep(0);
        // Compares the number of filled dots and not their places: at level 2, "FF-" must go from
        // two to three.
        std::string before = c.dots, after = Dots(*bar);
        EXPECT_EQ(std::count(after.begin(), after.end(), 'F'),
                  std::count(before.begin(), before.end(), 'F') + 1);
        game->Destroy(bar->gameObject());
    }
}

}  // namespace
}  // namespace levelflow_test
