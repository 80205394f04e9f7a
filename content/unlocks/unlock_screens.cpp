/*
 * Assembles what a level needs to show progress towards a soap and then reveal it. BuildUnlockBar
 * returns a handle to its bar; BuildUnlockScreens takes that handle, builds one hidden reveal
 * screen and wires two controllers to it, of which only the loading one gets the bar and a delay.
 * Both count on objects being off while component fields are set: the bar and the screen see to
 * that themselves, the controllers rely on the caller.
 */
#include "content/unlocks/unlock_screens.h"

#include "content/ui_kit/card_fit.h"
#include "content/unlocks/end_of_level_extras.h"
#include "content/unlocks/screen_backdrop.h"
#include "content/unlocks/unlock_soaps.h"
#include "platform/game_object.h"
#include "ui/bars/progress_bar.h"
#include "ui/generic_text.h"

namespace content::unlocks {

namespace {

using engine::Vec2;
using kit::Place;
namespace unlock = BaseProject::UnlockScreenSystem;

const EndOfLevelExtras& Extras(kit::UiKit& ui) {
    return ui.engine().resources().Load<EndOfLevelExtras>(kEndOfLevelExtrasAsset);
}

// Puts the wrapper on the same object as the plain text it points at, since the reveal screen
// takes a GenericText, not an engine::Text.
Core::UISystem::VN_UIComponents_GenericText* Generic(engine::Text& text) {
    auto* generic = text.gameObject()->AddComponent<Core::UISystem::VN_UIComponents_GenericText>();
    generic->plainText = &text;
    return generic;
}

}  // namespace

unlock::ProgressBarInLevel BuildUnlockBar(kit::UiKit& ui, engine::Transform& parent,
                                          const Place& place) {
    const EndOfLevelExtras& extras = Extras(ui);
    engine::RectTransform& group = ui.Group(parent, "UnlockBar", place);
    // Off until the bar's id, fill image and speed are set, so the component does not wake half
    // wired; the SetActive(true) at the end undoes it.
    group.gameObject()->SetActive(false);
    const float trackWidth = extras.barWidth;
    const Vec2 track{trackWidth, extras.barHeight};
    // Track and badge touch and together fill the group. With barWidth 400 and barPicture 100 the
    // track's centre moves to -50, so it runs from -250 to 150, and the badge, centred on 200,
    // from 150 to 250.
    const float left = -extras.barPicture / 2;
    engine::RectTransform& back =
        ui.Panel(group, "Track", "pill", Place::At({0.5f, 0.5f}, {left, 0}, track));
    kit::UiKit::FaceOf(back)->set_color(ui.style().Color("greyShade"));
    engine::Image& fill = ui.Picture(back, "Fill", nullptr, Place::Fill(6));
    fill.set_preserveAspect(false);
    fill.set_color(ui.style().Color("green"));
    fill.set_type(engine::ImageType::Filled);
    fill.set_fillMethod(engine::FillMethod::Horizontal);
    fill.set_fillAmount(0);
    engine::RectTransform& badge =
        ui.Panel(group, "ItemBadge", "card",
                 Place::At({0.5f, 0.5f}, {left + trackWidth / 2 + extras.barPicture / 2, 0},
                           {extras.barPicture, extras.barPicture}));
    engine::Image& item = ui.Picture(badge, "Item", nullptr, Place::Fill(8));

    auto* bar = group.gameObject()->AddComponent<Core::UISystem::VN_UIComponents_ProgressBar>();
    bar->id = "unlockBar";
    Core::UISystem::VN_UIComponents_ProgressBarFillData data;
    data.fillImage = &fill;
    data.speedCalculator = extras.barFill;
    bar->fillData.push_back(std::move(data));
    group.gameObject()->SetActive(true);
    // The second member is the badge's picture, not the green fill; the loading controller gets it
    // as its targetImage.
    return {bar, &item};
}

UnlockScreens BuildUnlockScreens(kit::UiKit& ui, engine::RectTransform& canvas,
                                 engine::GameObject& controllers,
                                 const unlock::ProgressBarInLevel& bar) {
    const EndOfLevelExtras& extras = Extras(ui);
    UnlockScreens out;
    engine::RectTransform& screenRoot = ui.Group(canvas, "UnlockScreen", Place::Fill());
    screenRoot.gameObject()->SetActive(false);
    Backdrop(ui, screenRoot);
    // The backdrop hangs on the outer group and reaches its edges; the card and confetti go inside
    // the safe area.
    engine::RectTransform& root = ui.SafeArea(screenRoot);
    const UnlockScreenLayout& layout = extras.unlockScreen;
    // layout.card is the place asked for; the fitter below then keeps clearances, the first being
    // the days bar's reach plus a margin, e.g. 180 + 20 = 200.
    engine::RectTransform& card = ui.Panel(root, "Card", "card", layout.card);
    // Under the days bar, whatever the screen's shape.
    kit::KeepCardFitted(card, layout.card,
                        {DaysBarReach(extras) + layout.clearBelowDaysBar, layout.clearBottom, 0});
    engine::RectTransform& band = ui.Panel(card, "TitleBand", "pill", layout.titleBand);
    kit::UiKit::FaceOf(band)->set_color(ui.style().Color("blue"));
    ui.Label(band, "Heading", "title", "NEW SOAP!", Place::Fill(layout.titleInset));
    engine::RectTransform& reveal = ui.Group(card, "Reveal", layout.reveal);
    engine::ParticleSystem& sparkles = ui.Effect(reveal, "Sparkles", "sparkles", Place::Fill());
    sparkles.gameObject()->SetActive(false);
    engine::Image& picture = ui.Picture(reveal, "Picture", nullptr, Place::Fill());
    engine::Animator& animator = ui.Animate(reveal, "UnlockReveal");
    engine::Text& text = ui.Label(card, "Text", "heading", "", layout.text);
    kit::KitButton tap = ui.Button(card, kUnlockContinueButton, "primary", {{}, {}, "CONTINUE", {}},
                                   layout.continueButton);
    engine::ParticleSystem& confetti = ui.Effect(root, "Confetti", "confetti", Place::Fill());

    // Sits on the hidden object itself, so it wakes only once screenRoot is switched on.
    out.screen =
        screenRoot.gameObject()->AddComponent<unlock::VN_UnlockScreenSystem_UnlockItemsScreen>();
    out.screen->image = &picture;
    out.screen->button = tap.button;
    out.screen->text = Generic(text);
    out.screen->animator = &animator;
    out.screen->objectsToCloseOnShelfAnimation = {
        engine::Ref<engine::GameObject>(sparkles.gameObject())};
    out.screen->unlockParticle = &confetti;

    unlock::UnlockPictures pictures = SoapPictures(ui.engine());
    engine::GameObject* withLoading =
        ui.engine().CreateObject("UnlockWithLoading", controllers.transform());
    out.withLoading =
        withLoading
            ->AddComponent<unlock::VN_UnlockScreenSystem_UnlockScreenControllerWithLoadingData>();
    // The one bar is given twice, as a list and through the two single fields below, so a change
    // of bar has to reach all three.
    out.withLoading->progressBars = {bar};
    out.withLoading->progressBar = bar.progressBar;
    out.withLoading->targetImage = bar.fillImage;
    out.withLoading->unlockItemsScreen = out.screen;
    out.withLoading->delay = extras.unlockDelay;
    out.withLoading->pictures = pictures;
    engine::GameObject* withoutLoading =
        ui.engine().CreateObject("UnlockWithoutLoading", controllers.transform());
    out.withoutLoading =
        withoutLoading
            ->AddComponent<unlock::VN_UnlockScreenSystem_UnlockScreenControllerWithoutLoading>();
    // Both controllers share one screen, so a change to its picture, text or button shows for
    // either.
    out.withoutLoading->unlockItemsScreen = out.screen;
    out.withoutLoading->pictures = pictures;
    return out;
}

}  // namespace content::unlocks
