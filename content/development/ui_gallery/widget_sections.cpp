// The widget gallery's sections: the progress bars filling, the dots bar and the tapping guide,
// the level buttons with the development overlay, and the options panel open.

#include "content/development/ui_gallery/gallery_replay.h"
#include "content/development/ui_gallery/gallery_sections.h"
#include "content/widgets/widget_pieces.h"
#include "platform/tween/tween_manager.h"
#include "ui/guides/guide_on_enable.h"
#include "ui/widgets/rate_us_button.h"

namespace content::gallery {

namespace {

using engine::Vec2;
using kit::Place;

// Runs `action` once the pieces have had their first frame, and again every few seconds.
template <class Action>
void Replayed(engine::GameObject& on, float everySeconds, Action action) {
    // The fields are filled after the component is added, which works because Replay first reads
    // them in Start, not while it is being added.
    auto* replay = on.AddComponent<Replay>();
    replay->everySeconds = everySeconds;
    replay->action = std::move(action);
}

// The bars take 56 + 120 + 48 = 224 of the 300 units, leaving 76 for the two gaps. Each has its
// own Replay on its own object, all with a period of 4 seconds.
GallerySection BarsSection() {
    return {
        "Bars", 300, [](kit::UiKit& ui, engine::RectTransform& area) {
            engine::LayoutGroup& column = ui.Column(area, "Column", "medium", Place::Fill());
            engine::Transform& at = *column.transform();
            widgets::FillBar fill =
                widgets::MakeFillBar(ui, at, "FillBar", Place::Sized({900, 56}));
            // Copies the bar's handle out of `fill`, a local that is gone by the time the action
            // runs.
            Replayed(*fill.bar->gameObject(), 4, [bar = fill.bar] {
                // Back to zero first, so each run fills from empty instead of resting at the 0.64
                // of the run before.
                bar->fillData[0].SetDirectly(0);
                bar->SetRatio(0.64f, 0);
            });
            auto& stars = widgets::MakeStarBar(ui, at, "StarBar", Place::Sized({900, 120}));
            Replayed(*stars.gameObject(), 4, [bar = &stars] {
                // The star count and the speed calculator still hold the last run's state, so both
                // are reset before the new ratio is set.
                bar->stars = 0;
                bar->SetUp(100, true);
                bar->speedCalculator.Init(0);
                bar->SetRatio(100);
            });
            auto& timed = widgets::MakeTimedStarBar(ui, at, "TimedBar", Place::Sized({820, 48}));
            Replayed(*timed.gameObject(), 4, [bar = &timed] {
                // Shrinks the star from the last run to nothing before the bar is set up again.
                bar->star->transform()->set_localScale({0, 0, 0});
                bar->InitTheBar(100, true);
                // As the win screen feeds its star bars: a float tween into SetCurrentTime.
                auto& tweens = bar->engine().Subsystem<engine::TweenManager>();
                // The getter returns a constant 0, so each run climbs from 0 to 100 wherever the
                // last one stopped. It takes 0.8 seconds, well inside the 4 between runs.
                tweens.To([] { return 0.0f; }, [bar](float t) { bar->SetCurrentTime(t); }, 100.0f,
                          0.8f, bar);
            });
        }};
}

GallerySection DotsAndGuideSection() {
    return {
        "Dots and guide", 200, [](kit::UiKit& ui, engine::RectTransform& area) {
            // The dots cover 40 to 460 units from the left edge and the guide's stage 500 to 20
            // from the right, so the area must be at least 960 wide to keep them apart.
            auto& dots = widgets::MakeDotsBar(ui, area, "DotsBar",
                                              Place::At({0, 0.5f}, {250, 0}, {420, 64}));
            dots.InitTheDotsBar(5);
            dots.SetTheCurrentStep(2);
            // SetStep is given a state but no dot number, so the index is set beforehand, to the
            // same step as the line above.
            dots.index = 2;
            dots.SetStep(Core::UISystem::UiDotBarStep::InProgress);

            engine::RectTransform& stage =
                ui.Group(area, "GuideStage", Place::At({1, 0.5f}, {-260, 0}, {480, 200}));
            auto& guide = widgets::MakeGuide(ui, stage, Place::At({0, 0.5f}, {90, 50}, {150, 150}),
                                             Place::At({1, 0.5f}, {-150, 0}, {300, 80}));
            // As the start screen asks when it opens.
            ui.Group(stage, "StartScreen", Place::Fill())
                .gameObject()
                ->AddComponent<Core::Guides::GuideOnEnable>();
            // The wait and the duration are both an hour, so in practice the guide is asked once.
            // Going through Replayed puts the request off until the objects start, after this
            // builder has finished.
            Replayed(*guide.gameObject(), 3600, [guide = &guide] {
                guide->SetInstructions(Core::Guides::InstructionType::TapToStart, nullptr, 3600);
            });
        }};
}

// The row holds 460 + 200 + 260 = 920 of its 960 units, leaving 40 for two gaps. In height, 120
// for the row and 170 for the overlay leave 30 of the 320.
GallerySection LevelButtonsSection() {
    return {
        "Level buttons", 320, [](kit::UiKit& ui, engine::RectTransform& area) {
            engine::LayoutGroup& column = ui.Column(area, "Column", "medium", Place::Fill());
            engine::Transform& row =
                *ui.Row(*column.transform(), "Row", "medium", Place::Sized({960, 120})).transform();
            widgets::MakeTapToStart(ui, row, Place::Sized({460, 120}));
            widgets::MakeReload(ui, row, "NEXT", Place::Sized({200, 120}));
            kit::KitButton rate =
                ui.Button(row, "RateUs", "warm", {kit::Icon::StarFilled, {}, "RATE", {}},
                          Place::Sized({260, 120}));
            // Added to the finished button's own object, so the kit's look and the widget's
            // behaviour share one object.
            rate.rect->gameObject()->AddComponent<Core::UISystem::VN_UI_RateUsButton>();
            widgets::MakeDevelopmentOverlay(ui, *column.transform(), Place::Sized({900, 170}));
        }};
}

GallerySection OptionsSection() {
    // The panel is built for the whole screen; here it is shown at half size, open.
    constexpr float kScale = 0.45f;
    return {"Options", 470, [=](kit::UiKit& ui, engine::RectTransform& area) {
                // Reads the real size of the area, so the builder must run after the card is laid
                // out. Dividing by the scale makes the stage larger first: 470 / 0.45 is about
                // 1044 units tall, and scaling by 0.45 brings it back to 470.
                Vec2 size = area.rect().size();
                engine::RectTransform& stage =
                    ui.Group(area, "Stage", Place::Sized({size.x / kScale, size.y / kScale}));
                stage.set_localScale({kScale, kScale, 1});
                auto& options =
                    widgets::MakeOptions(ui, stage, Place::At({0, 1}, {110, -110}, {130, 130}));
                // Opens the panel through the same handler a click uses, once the stage has its
                // size and scale.
                options.OnClick();
            }};
}

}  // namespace

std::vector<GallerySection> WidgetSections() {
    return {BarsSection(), DotsAndGuideSection(), LevelButtonsSection(), OptionsSection()};
}

}  // namespace content::gallery
