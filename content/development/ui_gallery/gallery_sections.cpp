/*
 * Describes the kit's own gallery sections as data: a name, a height and a builder that runs only
 * later, when the page has made a card and hands over its empty area. Making the list therefore
 * creates no objects, and the height has to be known before the content exists. Builders lay their
 * pieces out with a row or column filling the area, so the sizes given here must add up to no more
 * than the declared height. The motion section also leaves a Replay on its area, which restarts
 * the animations for as long as the area lives.
 */
#include "content/development/ui_gallery/gallery_sections.h"

#include "content/development/ui_gallery/gallery_replay.h"
#include "platform/ui/ui_tweens.h"

namespace content::gallery {

namespace {
using engine::Vec2;
using kit::Place;
}  // namespace

std::vector<GallerySection> GallerySections() {
    return {PanelsSection(), LabelsSection(), ButtonsSection(), IconsSection(), MotionSection()};
}

// The row fills the area while each panel keeps its own size, so panels of 130, 96 and 80 units
// stand side by side in 150. Each label fills its panel and so follows it when the panel's size is
// changed.
GallerySection PanelsSection() {
    return {"Panels", 150, [](kit::UiKit& ui, engine::RectTransform& area) {
                engine::LayoutGroup& row = ui.Row(area, "Row", "medium", Place::Fill());
                engine::RectTransform& card =
                    ui.Panel(*row.transform(), "Card", "card", Place::Sized({260, 130}));
                ui.Label(card, "Text", "body", "card", Place::Fill());
                engine::RectTransform& pill =
                    ui.Panel(*row.transform(), "Pill", "pill", Place::Sized({260, 96}));
                ui.Label(pill, "Text", "notice", "pill", Place::Fill());
                engine::RectTransform& badge =
                    ui.Panel(*row.transform(), "Badge", "badge", Place::Sized({180, 80}));
                ui.Label(badge, "Text", "buttonText", "NEW", Place::Fill());
            }};
}

GallerySection LabelsSection() {
    // The four labels take 100 + 70 + 50 + 36 = 256 of the 290 units, which leaves 34 for the
    // three gaps between them. A taller label needs a taller section.
    return {"Labels", 290, [](kit::UiKit& ui, engine::RectTransform& area) {
                engine::LayoutGroup& column = ui.Column(area, "Column", "tight", Place::Fill());
                // Across a column means sideways, so this centres the 900-unit labels in the area
                // whatever its width.
                column.acrossAxis = engine::LayoutAlign::Center;
                engine::Transform& at = *column.transform();
                ui.Label(at, "Title", "title", "MORVANE", Place::Sized({900, 100}));
                ui.Label(at, "Heading", "heading", "Day 3 complete", Place::Sized({900, 70}));
                // The tags are markup for RichLabel to turn into styles; the other labels here are
                // given plain text.
                ui.RichLabel(at, "Rich", "body",
                             "Cut <b>soap</b>, earn <color=#E8A200>coins</color>, <i>relax</i>",
                             Place::Sized({900, 50}));
                ui.Label(at, "Caption", "caption", "a caption for small print",
                         Place::Sized({900, 36}));
            }};
}

GallerySection ButtonsSection() {
    // Two rows of 130 use 260 of the 290 units, leaving 30 for the gap between them. In width the
    // top row needs 330 + 360 + 130 = 820 and the bottom one 300 + 130 + 380 = 810, both within
    // the 960 given to a row before gaps are counted.
    return {
        "Buttons", 290, [](kit::UiKit& ui, engine::RectTransform& area) {
            engine::LayoutGroup& rows = ui.Column(area, "Rows", "medium", Place::Fill());
            engine::Transform& top =
                *ui.Row(*rows.transform(), "Top", "medium", Place::Sized({960, 130})).transform();
            ui.Button(top, "Play", "primary", {kit::Icon::Play, {}, "PLAY", {}},
                      Place::Sized({330, 130}));
            ui.Button(top, "Buy", "warm", {{}, {}, "BUY", "250"}, Place::Sized({360, 130}));
            ui.Button(top, "Close", "danger", {kit::Icon::Close, {}, {}, {}},
                      Place::Sized({130, 130}));
            engine::Transform& bottom =
                *ui.Row(*rows.transform(), "Bottom", "medium", Place::Sized({960, 130}))
                     .transform();
            ui.Button(bottom, "Claim", "secondary", {kit::Icon::Tv, {}, "x2", {}},
                      Place::Sized({300, 130}));
            ui.Button(bottom, "Settings", "round", {kit::Icon::Gear, {}, {}, {}},
                      Place::Sized({130, 130}));
            kit::KitButton off =
                ui.Button(bottom, "Disabled", "primary", {kit::Icon::Lock, {}, "LOCKED", {}},
                          Place::Sized({380, 130}));
            // Switched off through the returned handle once it is built, so the page shows a
            // disabled button in the same style as the live PLAY button above.
            off.button->set_interactable(false);
        }};
}

// The height follows from the number of icons, so a new icon in AllIcons gets its place without a
// change here. A full row is 7 * 112 + 6 * 24 = 928 units wide and fits the 960 of its line; a
// larger side, gap or count per row has to keep to that.
GallerySection IconsSection() {
    constexpr float kSide = 112, kGap = 24;
    constexpr int kPerRow = 7;
    // Integer division rounded up: 14 icons give 20 / 7 = 2 rows, and 15 give 21 / 7 = 3.
    int rows = (static_cast<int>(kit::AllIcons().size()) + kPerRow - 1) / kPerRow;
    // Counts a gap for each row, one more than lies between them, so 3 rows ask for 3 * 136 = 408
    // units and use 384.
    float height = static_cast<float>(rows) * (kSide + kGap);
    return {"Icons", height, [=](kit::UiKit& ui, engine::RectTransform& area) {
                engine::LayoutGroup& column = ui.Column(area, "Rows", "medium", Place::Fill());
                // Replaces the style's spacing, since the height above was worked out with kGap.
                column.spacing = kGap;
                engine::Transform* row = nullptr;
                int placed = 0;
                for (kit::Icon icon : kit::AllIcons()) {
                    // The test sees the count before the increment and the name the count after
                    // it. The first icon tests 0 and opens Row0 with placed at 1; the eighth tests
                    // 7 and opens Row1 with placed at 8. As the first icon opens a row, `row` is
                    // set before it is used below.
                    if (placed++ % kPerRow == 0) {
                        std::string name = "Row" + std::to_string(placed / kPerRow);
                        engine::LayoutGroup& line =
                            ui.Row(*column.transform(), name, "medium", Place::Sized({960, kSide}));
                        line.spacing = kGap;
                        row = line.transform();
                    }
                    ui.IconImage(*row, std::string(kit::NameOf(icon)), icon,
                                 Place::Sized({kSide, kSide}));
                }
            }};
}

GallerySection MotionSection() {
    return {
        "Motion", 200, [](kit::UiKit& ui, engine::RectTransform& area) {
            engine::Transform& row = *ui.Row(area, "Row", "small", Place::Fill()).transform();
            ui.GuideHand(row, "TapGuide", Place::Sized({180, 180})).Play("HandTap");

            engine::RectTransform& stars = ui.Group(row, "Stars", Place::Sized({270, 110}));
            // Centres lie 90 units apart, at -90, 0 and 90, with the middle star raised by 14.
            // Stars of 84 leave 6 between them and span 264 of the group's 270. Each filled star
            // has exactly the place of an empty one.
            for (int i = 0; i < 3; ++i) {
                Place at = Place::At({0.5f, 0.5f}, {(i - 1) * 90.0f, i == 1 ? 14.0f : 0}, {84, 84});
                ui.IconImage(stars, "Back" + std::to_string(i + 1), kit::Icon::StarEmpty, at);
                ui.IconImage(stars, "Star" + std::to_string(i + 1), kit::Icon::StarFilled, at);
            }
            engine::Animator& starAnimator = ui.Animate(stars, "EndGameStars");

            engine::RectTransform& coins = ui.Group(row, "Coins", Place::Sized({260, 100}));
            // Both are placed by their centres from the left edge: the coin covers 0 to 80 and the
            // counter 90 to 260, the full width of the group.
            ui.IconImage(coins, "Coin", kit::Icon::Coin, Place::At({0, 0.5f}, {40, 0}, {80, 80}));
            // Starts out empty; the counter tween in the replay below writes the number.
            engine::Text& counter =
                ui.Label(coins, "Counter", "heading", "", Place::At({0, 0.5f}, {175, 0}, {170, 80}),
                         engine::TextAlignment::MiddleLeft);

            engine::Image& lock =
                ui.IconImage(row, "Lock", kit::Icon::Lock, Place::Sized({100, 100}));
            engine::Animator& wiggle = ui.Animate(kit::RectOf(*lock.gameObject()), "AdLockWiggle");

            engine::RectTransform& gift = ui.Group(row, "Gift", Place::Sized({110, 110}));
            ui.Effect(gift, "Sparkles", "sparkles", Place::Fill());
            ui.IconImage(gift, "Icon", kit::Icon::Gift, Place::Fill());
            engine::ParticleSystem& confetti =
                ui.Effect(gift, "Confetti", "confetti", Place::Fill());

            // Keeps Replay's default interval of 2.5 seconds, longer than the 1.2 seconds the
            // counter takes, so one count ends before the next begins.
            auto* replay = area.gameObject()->AddComponent<Replay>();
            // These references outlast the builder because they name components under `area`, not
            // locals of this function. The Replay sits on `area` itself, so the pieces and the
            // action that uses them belong to the same tree.
            replay->action = [&starAnimator, &counter, &wiggle, &confetti] {
                starAnimator.Play("3stars_EndGame");
                engine::TweenCounter(counter, 0, 1250, 1.2f, [](int n) {
                    return std::to_string(n);
                }).SetEase(engine::Ease::OutCubic);
                wiggle.SetTrigger("Wiggle");
                confetti.Play();
            };
        }};
}

}  // namespace content::gallery
