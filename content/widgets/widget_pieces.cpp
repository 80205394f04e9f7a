/*
 * Builds the game's widgets from kit pieces, with tuned sizes from WidgetLooks and colours from
 * the style sheet. Apart from tap-to-start and reload, each maker builds its root switched off,
 * adds the component and the children, points the component's fields at them and switches the root
 * on last, so that the component wakes fully wired. Tap-to-start and reload add their component
 * straight to a finished kit button. A maker returns the component itself, or for the fill bar
 * both the bar and its percentage.
 */
#include "content/widgets/widget_pieces.h"

#include "content/widgets/widget_looks.h"
#include "platform/prefab.h"
#include "platform/ui/sprite_shapes.h"
#include "ui/generic_text.h"
#include "ui/guides/instructions.h"

namespace content::widgets {

namespace {

using engine::Vec2;
using kit::Place;

// A group built switched off, so its widget's fields are set before the widget wakes.
engine::RectTransform& Closed(kit::UiKit& ui, engine::Transform& parent, std::string name,
                              const Place& place) {
    engine::RectTransform& root = ui.Group(parent, std::move(name), place);
    root.gameObject()->SetActive(false);
    return root;
}

// Last step of a maker: a field set after this would come too late for the widget's waking.
void Open(engine::RectTransform& root) {
    root.gameObject()->SetActive(true);
}

// A plain image filling `parent` less `inset`, filled from the left.
engine::Image& HorizontalFill(kit::UiKit& ui, engine::Transform& parent, std::string name,
                              float inset, engine::Color color) {
    engine::Image& fill = ui.Picture(parent, std::move(name), nullptr, Place::Fill(inset));
    // There is no sprite whose aspect is worth keeping; the plain rectangle has to stretch with
    // the track.
    fill.set_preserveAspect(false);
    fill.set_type(engine::ImageType::Filled);
    fill.set_fillMethod(engine::FillMethod::Horizontal);
    fill.set_color(color);
    fill.set_raycastTarget(false);
    return fill;
}

kit::ButtonContent Showing(std::optional<kit::Icon> icon, std::string label = {}) {
    kit::ButtonContent content;
    content.icon = icon;
    content.label = std::move(label);
    return content;
}

std::shared_ptr<const engine::Sprite> Disc() {
    // A local static: made on the first call and shared by the dots of all bars after that.
    static std::shared_ptr<const engine::Sprite> disc = engine::MakeCircleSprite("dot_disc", 64);
    return disc;
}

}  // namespace

FillBar MakeFillBar(kit::UiKit& ui, engine::Transform& parent, std::string id, const Place& place) {
    const WidgetLooks& looks = WidgetLooks::Load(ui.engine());
    // `id` is passed as a copy because it is still needed below, where it is moved into the bar.
    engine::RectTransform& root = Closed(ui, parent, id, place);
    Vec2 size = root.rect().size();
    float percentWidth = looks.percentWidth;
    // The percentage takes its width off the right end. A 400 by 40 place with percentWidth 80
    // leaves a 320 wide track centred 160 from the left, and a label centred 40 from the right,
    // from 320 to 400.
    float trackWidth = size.x - percentWidth;
    engine::RectTransform& track = ui.Panel(
        root, "Track", "pill", Place::At({0, 0.5f}, {trackWidth / 2, 0}, {trackWidth, size.y}));
    FillBar out;
    out.bar = root.gameObject()->AddComponent<Core::UISystem::VN_UIComponents_ProgressBar>();
    out.bar->id = std::move(id);
    Core::UISystem::VN_UIComponents_ProgressBarFillData fill;
    fill.fillImage = &HorizontalFill(ui, track, "Fill", looks.barInset, ui.style().Color("green"));
    fill.speedCalculator = looks.fillSmoother;
    out.bar->fillData.push_back(std::move(fill));
    engine::Text& label =
        ui.Label(root, "Percent", "body", "0%",
                 Place::At({1, 0.5f}, {-percentWidth / 2, 0}, {percentWidth, size.y}));
    auto* text = label.gameObject()->AddComponent<Core::UISystem::VN_UIComponents_GenericText>();
    text->plainText = &label;
    // Three parts share the label's object: the Text, the GenericText around it and the
    // ProgressBarText that ties it to the bar.
    out.percent =
        label.gameObject()->AddComponent<Core::UISystem::VN_UIComponents_ProgressBarText>();
    out.percent->progressBar = out.bar;
    out.percent->text = text;
    Open(root);
    return out;
}

Core::UISystem::RoundBarControlWithStarsSystem& MakeStarBar(kit::UiKit& ui,
                                                            engine::Transform& parent,
                                                            std::string id, const Place& place) {
    const WidgetLooks& looks = WidgetLooks::Load(ui.engine());
    engine::RectTransform& root = Closed(ui, parent, id, place);
    Vec2 size = root.rect().size();
    // Track along the bottom, stars in the rest: a height of 100 gives a 40 high track and stars
    // of 60, centred 30 below the top edge, so they stand on the track without overlapping it.
    float trackHeight = size.y * 0.4f;
    float starSize = size.y - trackHeight;
    ui.Animate(root, "ProgressBarStars");
    float trackWidth = size.x - looks.percentWidth;
    engine::RectTransform& track =
        ui.Panel(root, "Track", "pill",
                 Place::At({0, 0}, {trackWidth / 2, trackHeight / 2}, {trackWidth, trackHeight}));
    auto* bar = root.gameObject()->AddComponent<Core::UISystem::RoundBarControlWithStarsSystem>();
    bar->id = std::move(id);
    bar->BarImage = kit::UiKit::FaceOf(track);
    bar->FullBarImage =
        &HorizontalFill(ui, track, "Full", looks.barInset, ui.style().Color("gold"));
    bar->text = &ui.Label(root, "Percent", "body", "",
                          Place::At({1, 0}, {-looks.percentWidth / 2, trackHeight / 2},
                                    {looks.percentWidth, trackHeight}));
    // Over the bar where each is won: just past the start, half way, near the end.
    const float at[] = {0.08f, 0.5f, 0.95f};
    for (int i = 0; i < 3; ++i) {
        // Measured along the track, not the whole widget, so the percentage's width does not shift
        // the stars: a 300 wide track puts them at 24, 150 and 285.
        float x = trackWidth * at[i];
        ui.IconImage(root, "Star" + std::to_string(i + 1), kit::Icon::StarFilled,
                     Place::At({0, 1}, {x, -starSize / 2}, {starSize, starSize}));
    }
    Open(root);
    return *bar;
}

Core::UISystem::BarWithStarInTheEnd& MakeTimedStarBar(kit::UiKit& ui, engine::Transform& parent,
                                                      std::string name, const Place& place) {
    const WidgetLooks& looks = WidgetLooks::Load(ui.engine());
    engine::RectTransform& root = Closed(ui, parent, std::move(name), place);
    Vec2 size = root.rect().size();
    engine::RectTransform& track = ui.Panel(root, "Track", "pill", Place::Fill());
    auto* bar = root.gameObject()->AddComponent<Core::UISystem::BarWithStarInTheEnd>();
    bar->FullBarImage =
        &HorizontalFill(ui, track, "Fill", looks.barInset, ui.style().Color("orange"));
    // Centred on the bar's right edge, so half of it sticks out: height 50 and endStarScale 1.2
    // make a star of 60, with 30 of it past the end.
    float star = size.y * looks.endStarScale;
    bar->star = ui.IconImage(root, "Star", kit::Icon::StarFilled,
                             Place::At({1, 0.5f}, {0, 0}, {star, star}))
                    .gameObject();
    Open(root);
    return *bar;
}

Core::UISystem::UiDotsBarControl& MakeDotsBar(kit::UiKit& ui, engine::Transform& parent,
                                              std::string id, const Place& place) {
    const WidgetLooks& looks = WidgetLooks::Load(ui.engine());
    engine::RectTransform& root = Closed(ui, parent, id, place);
    auto* bar = root.gameObject()->AddComponent<Core::UISystem::UiDotsBarControl>();
    bar->id = std::move(id);
    bar->DotsHolder = ui.Row(root, "Dots", "small", Place::Fill()).gameObject();
    bar->firstSiblingIndex = 0;
    // Dots are as wide as the bar is high, so the place's height alone sets their size.
    float dot = root.rect().height;
    engine::Color empty = ui.style().Color("creamShade");
    engine::Color half = ui.style().Color("orange");
    engine::Color full = ui.style().Color("green");
    float inset = dot * looks.halfDotInset;
    // The builder keeps copies of the sizes and colours and makes its own kit from the object's
    // engine, so it needs neither `ui` nor `looks` once this call has returned.
    bar->dotTemplate = engine::MakePrefabWith<engine::RectTransform>(
        "Dot", [dot, empty, half, full, inset](engine::GameObject& object) {
            kit::UiKit kit(object.engine());
            engine::RectTransform& rect = kit::RectOf(object);
            rect.set_sizeDelta({dot, dot});
            auto* base = object.AddComponent<engine::Image>();
            base->set_sprite(Disc());
            base->set_color(empty);
            base->set_raycastTarget(false);
            auto* element = object.AddComponent<Core::UISystem::UiDotsBarElement>();
            // With a dot of 40 and halfDotInset 0.25 the inset is 10 on each side and the half
            // disc 20 across; the full disc fills the dot.
            engine::Image& halfDot = kit.Picture(rect, "Half", Disc(), Place::Fill(inset));
            halfDot.set_color(half);
            engine::Image& fullDot = kit.Picture(rect, "Full", Disc(), Place::Fill());
            fullDot.set_color(full);
            // A child of the full disc, so it shows and hides with it. Its inset is a fifth of the
            // dot: 8 of 40, leaving a check 24 wide.
            kit.IconImage(*fullDot.transform(), "Check", kit::Icon::Check, Place::Fill(dot * 0.2f));
            element->half = halfDot.gameObject();
            element->full = fullDot.gameObject();
            // Both off is the empty state: only the base disc shows.
            element->half->SetActive(false);
            element->full->SetActive(false);
        });
    Open(root);
    return *bar;
}

Core::Guides::VN_Guide_GuideWithTypeUI& MakeGuide(kit::UiKit& ui, engine::Transform& parent,
                                                  const Place& handPlace, const Place& linePlace) {
    // Fills the parent, so handPlace and linePlace are measured against the parent's whole rect.
    engine::RectTransform& root = Closed(ui, parent, "Guide", Place::Fill());
    auto* guide = root.gameObject()->AddComponent<Core::Guides::VN_Guide_GuideWithTypeUI>();
    guide->handAnimator = &ui.GuideHand(root, "Hand", handPlace);
    engine::RectTransform& line = ui.Group(root, "Instruction", linePlace);
    auto* instructions = line.gameObject()->AddComponent<Core::Guides::VN_Guide_Instructions>();
    instructions->TextBox = &ui.RichLabel(line, "Text", "heading", "", Place::Fill());
    guide->instructions = instructions;
    Open(root);
    return *guide;
}

Core::UISystem::VN_UI_OptionsPanel& MakeOptions(kit::UiKit& ui, engine::Transform& screen,
                                                const Place& gearPlace) {
    const WidgetLooks& looks = WidgetLooks::Load(ui.engine());
    engine::RectTransform& root = Closed(ui, screen, "Options", Place::Fill());
    auto* options = root.gameObject()->AddComponent<Core::UISystem::VN_UI_OptionsPanel>();
    options->id = "options";
    options->enterButton =
        ui.Button(root, "Gear", "round", Showing(kit::Icon::Gear), gearPlace).button;

    engine::RectTransform& panel = ui.Group(root, "Panel", Place::Fill());
    // A second, separate switch: opening the root at the end leaves the panel off, so the gear is
    // all that shows at first.
    panel.gameObject()->SetActive(false);
    options->panel = panel.gameObject();
    engine::Image& behind = ui.Picture(panel, "Behind", nullptr, Place::Fill());
    behind.set_preserveAspect(false);
    behind.set_color(ui.style().Color("shadow"));
    // Has to catch taps for the button added next, which spans the whole panel and gives it a
    // second way out besides Close.
    behind.set_raycastTarget(true);
    auto* behindButton = behind.gameObject()->AddComponent<engine::Button>();
    behindButton->set_transition(engine::ButtonTransition::None);
    options->allScreenExitButton = behindButton;

    Vec2 card = looks.optionsCard;
    engine::RectTransform& face = ui.Panel(panel, "Card", "card", Place::Sized(card));
    float gap = ui.style().Spacing("large");
    // 32 is half the title's height, so its top edge lies one gap below the card's; Close shares
    // this centre line.
    ui.Label(face, "Title", "heading", "SETTINGS",
             Place::At({0.5f, 1}, {0, -gap - 32}, {card.x - 2 * gap, 64}));
    options->exitButton = ui.Button(face, "Close", "round", Showing(kit::Icon::Close),
                                    Place::At({1, 1}, {-gap - 40, -gap - 32}, {80, 80}))
                              .button;
    const kit::IconInks& inks = ui.style().icons;
    options->soundsOn = kit::IconSprite(kit::Icon::SoundOn, inks);
    options->soundsOff = kit::IconSprite(kit::Icon::SoundOff, inks);
    options->vibrationsOn = kit::IconSprite(kit::Icon::VibrationOn, inks);
    options->vibrationsOff = kit::IconSprite(kit::Icon::VibrationOff, inks);
    // Measured from the card's centre: up half the card, then down past a gap, the 64 high title,
    // another gap and half a switch. Card height 1000, gap 40 and switchSize 160 give 500 - 40 -
    // 64 - 80 - 40 = 276.
    float switchY = card.y / 2 - gap - 64 - looks.switchSize / 2 - gap;
    auto addSwitch = [&](const char* name, const char* caption, kit::Icon icon, float x) {
        kit::KitButton made =
            ui.Button(face, name, "round", Showing(icon),
                      Place::At({0.5f, 0.5f}, {x, switchY}, {looks.switchSize, looks.switchSize}));
        // The caption is 48 high and centred 28 under the switch, leaving 4 between them. Two
        // captions stay apart while 1.8 switches fit in half the card's width: 288 for a switch of
        // 160.
        ui.Label(face, std::string(name) + "Caption", "caption", caption,
                 Place::At({0.5f, 0.5f}, {x, switchY - looks.switchSize / 2 - 28},
                           {looks.switchSize * 1.8f, 48}));
        // The icon's image is handed back, not the button, because the panel keeps it beside the
        // on and off sprites.
        return made.icon;
    };
    options->soundsImage = addSwitch("Sound", "SOUND", kit::Icon::SoundOn, -card.x / 4);
    options->vibrationsImage =
        addSwitch("Vibration", "VIBRATION", kit::Icon::VibrationOn, card.x / 4);
    float linkWidth = card.x - 2 * gap;
    // Links stack up from the card's bottom and switches hang from its top, so the card must be
    // high enough for both. With height 1000, gap 40 and linkHeight 100 the lowest centre is -500
    // + 40 + 50 = -410; the next two, 120 apart, are -290 and -170.
    float linkY = -card.y / 2 + gap + looks.linkHeight / 2;
    auto addLink = [&](const char* name, const char* label, int fromBottom) {
        return ui
            .Button(face, name, "secondary", Showing(std::nullopt, label),
                    Place::At({0.5f, 0.5f}, {0, linkY + fromBottom * (looks.linkHeight + gap / 2)},
                              {linkWidth, looks.linkHeight}))
            .button;
    };
    options->termsOfUseButton = addLink("TermsOfUse", "TERMS OF USE", 0);
    options->privacyPolicyButton = addLink("PrivacyPolicy", "PRIVACY POLICY", 1);
    options->privacySettingsButton = addLink("PrivacySettings", "PRIVACY SETTINGS", 2);
    Open(root);
    return *options;
}

BaseProject::UI::VN_UIComponenets_LevelTapToStartButton& MakeTapToStart(kit::UiKit& ui,
                                                                        engine::Transform& parent,
                                                                        const Place& place) {
    kit::KitButton made =
        ui.Button(parent, "TapToStart", "primary", Showing(std::nullopt, "TAP TO START"), place);
    auto* button = made.rect->gameObject()
                       ->AddComponent<BaseProject::UI::VN_UIComponenets_LevelTapToStartButton>();
    // The id is fixed, so two of these in one scene would carry the same one.
    button->id = "tapToStart";
    return *button;
}

Core::UISystem::VN_UIComponents_LoadCurrentProgressionButton& MakeReload(kit::UiKit& ui,
                                                                         engine::Transform& parent,
                                                                         std::string label,
                                                                         const Place& place) {
    kit::KitButton made =
        ui.Button(parent, "Reload", "secondary", Showing(std::nullopt, std::move(label)), place);
    auto* button =
        made.rect->gameObject()
            ->AddComponent<Core::UISystem::VN_UIComponents_LoadCurrentProgressionButton>();
    button->id = "reload";
    return *button;
}

Core::UISystem::DevelopmentOverlay& MakeDevelopmentOverlay(kit::UiKit& ui,
                                                           engine::Transform& parent,
                                                           const Place& place) {
    const WidgetLooks& looks = WidgetLooks::Load(ui.engine());
    engine::RectTransform& tray = ui.Panel(parent, "DevelopmentOverlay", "tray", place);
    // Does by hand what Closed does, because this root is a panel and not a plain group.
    tray.gameObject()->SetActive(false);
    auto* overlay = tray.gameObject()->AddComponent<Core::UISystem::DevelopmentOverlay>();
    overlay->coinsToAdd = looks.developmentCoins;
    overlay->refreshSeconds = looks.developmentRefreshSeconds;
    Vec2 size = tray.rect().size();
    float gap = ui.style().Spacing("small");
    // Two lines share the height with three gaps, above, between and below: 130 high with a gap of
    // 10 gives (130 - 30) / 2 = 50 a line.
    float line = (size.y - 3 * gap) / 2;
    overlay->frameTimeText =
        &ui.Label(tray, "FrameTime", "caption", "-- ms",
                  Place::At({0.5f, 1}, {0, -gap - line / 2}, {size.x - 2 * gap, line}));
    engine::LayoutGroup& row =
        ui.Row(tray, "Buttons", "small",
               Place::At({0.5f, 0}, {0, gap + line / 2}, {size.x - 2 * gap, line}));
    // Four buttons and the three spaces between them: a 430 wide tray with a spacing of 10 gives
    // (430 - 20 - 30) / 4 = 95. Another button means changing both the 4 and the 3.
    float width = (size.x - 2 * gap - 3 * ui.style().Spacing("small")) / 4;
    auto add = [&](const char* name, std::string label, const char* look) {
        return ui
            .Button(*row.transform(), name, look, Showing(std::nullopt, label),
                    Place::Sized({width, line}))
            .button;
    };
    overlay->winButton = add("Win", "WIN", "primary");
    overlay->loseButton = add("Lose", "LOSE", "danger");
    // The label is made from the same number as coinsToAdd, so 500 reads "+500" and the two stay
    // in step.
    overlay->addCoinsButton = add("AddCoins", "+" + std::to_string(looks.developmentCoins), "warm");
    overlay->wipeSavesButton = add("WipeSaves", "WIPE", "secondary");
    tray.gameObject()->SetActive(true);
    return *overlay;
}

}  // namespace content::widgets
