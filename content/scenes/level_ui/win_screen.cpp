/*
 * Builds the hidden win screen in two layers: the coin counter sits straight on the root, while
 * the confetti, the card and the unlock bar's slot sit in the safe area. The win component lives
 * on the card, and the helpers for stars, reward, buttons and counter each fill in some of its
 * fields, so it has to exist before they run. The controller on the root then gets the win
 * component and the rating button. The slot is a sibling of the card that follows it through a
 * callback, and others fetch it by name with UnlockBarSlot.
 */
#include <algorithm>
#include <stdexcept>
#include <string>

#include "content/scenes/level_ui/card_fit.h"
#include "content/scenes/level_ui/level_screens.h"
#include "levelflow/end_screens/end_level_win_screen.h"
#include "levelflow/end_screens/stars_ui.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui/widgets/particles_on_enable.h"
#include "ui/widgets/rate_us_button.h"

namespace content::level_ui {

namespace {

using BaseProject::UI::EndScreensManagement::VN_UI_EndLevelScreenController;
using BaseProject::UI::EndScreensManagement::VN_UI_EndLevelWinScreen;
using BaseProject::UI::EndScreensManagement::VN_UI_StarsUI;

// Three stars, the middle one raised, that the "{n}stars_EndGame" states grow in.
engine::Animator& BuildStars(kit::UiKit& ui, engine::RectTransform& card,
                             const ScreenLayout& layout, VN_UI_EndLevelWinScreen& win) {
    engine::RectTransform& stars = ui.Group(card, "Stars", layout.Place("Stars"));
    float side = layout.Number("starSize");
    float gap = layout.Number("starGap");
    float raise = layout.Number("middleStarRaise");
    for (int i = 0; i < 3; ++i) {
        // With a gap of 200 the stars stand at x -200, 0 and 200; the middle one is raised and 1.2
        // times as large.
        kit::Place at = kit::Place::At({0.5f, 0.5f}, {(i - 1) * gap, i == 1 ? raise : 0},
                                       {i == 1 ? side * 1.2f : side, i == 1 ? side * 1.2f : side});
        // The empty star is made first and the filled one in the same place, so the filled one
        // covers it as it grows.
        ui.IconImage(stars, "Back" + std::to_string(i + 1), kit::Icon::StarEmpty, at);
        ui.IconImage(stars, "Star" + std::to_string(i + 1), kit::Icon::StarFilled, at);
    }
    // The bars of the three scores are not shown: the game scores stars only.
    win.starsUI = stars.gameObject()->AddComponent<VN_UI_StarsUI>();
    return ui.Animate(stars, "EndGameStars");
}

void BuildCounter(kit::UiKit& ui, engine::RectTransform& root, const ScreenLayout& layout,
                  VN_UI_EndLevelWinScreen& win) {
    // Its parent is the root and not the safe area, so that it lines up with the HUD's money under
    // it.
    engine::RectTransform& pill =
        ui.Panel(root, "CoinCounterPill", "counterCover", layout.Place("Counter"));
    kit::UiKit::FaceOf(pill)->set_raycastTarget(false);
    engine::Image& coin =
        ui.IconImage(pill, "CoinsDestination", kit::Icon::Coin, layout.Place("CounterCoin"));
    // The flying coins head for this icon, so its place also decides where they land.
    win.CoinsDestination = coin.gameObject();
    win.CoinCounter = &ui.Label(pill, "CoinCounter", "money", "0", layout.Place("CounterText"),
                                engine::TextAlignment::MiddleLeft);
}

void BuildReward(kit::UiKit& ui, engine::RectTransform& card, const ScreenLayout& layout,
                 VN_UI_EndLevelWinScreen& win) {
    ui.Label(card, "RewardCaption", "caption", layout.Text("RewardCaption"),
             layout.Place("RewardCaption"));
    engine::RectTransform& reward = ui.Panel(card, "Reward", "badge", layout.Place("Reward"));
    kit::UiKit::FaceOf(reward)->set_raycastTarget(false);
    ui.IconImage(reward, "RewardCoin", kit::Icon::Coin, layout.Place("RewardCoin"));
    // The "0" only stands in until the win component writes the amount through this pointer.
    win.NumberOfCoinsLabel =
        &ui.Label(reward, "RewardAmount", "title", "0", layout.Place("RewardAmount"),
                  engine::TextAlignment::MiddleLeft);

    // The coins that fly to the counter start on the reward's coin, hidden until they go.
    engine::RectTransform& coins = ui.Group(card, "Coins", layout.Place("FlyingCoins"));
    // The cast drops any fraction, and a count of 0 leaves the group empty.
    int count = static_cast<int>(layout.Number("flyingCoins"));
    float side = layout.Number("flyingCoinSize");
    for (int i = 0; i < count; ++i) {
        float spread = layout.Number("flyingCoinSpread");
        // Scatters the coins without a random source, so each build looks the same. The remainders
        // give whole steps from -5 to 5 and from -3 to 3, scaled to -1 to 1: with a spread of 100,
        // coin 0 is at (-100, -100) and coin 1 at (-20, 33.3). Places repeat only after 77 coins.
        kit::Place at = kit::Place::At({0.5f, 0.5f},
                                       {spread * static_cast<float>((i * 37) % 11 - 5) / 5,
                                        spread * static_cast<float>((i * 53) % 7 - 3) / 3},
                                       {side, side});
        ui.IconImage(coins, "Coin" + std::to_string(i + 1), kit::Icon::Coin, at)
            .gameObject()
            ->SetActive(false);
    }
    // The component gets the group, not the coins; the group stays active while each coin in it is
    // hidden.
    win.Coins = coins.gameObject();
}

void BuildButtons(kit::UiKit& ui, engine::RectTransform& card, const ScreenLayout& layout,
                  VN_UI_EndLevelWinScreen& win) {
    kit::KitButton claim =
        ui.Button(card, kClaimX2Button, "primary", {kit::Icon::Tv, {}, layout.Text("Claim"), {}},
                  layout.Place("Claim"));
    // The listener points at the win component, which sits on the card that also holds this
    // button, so both belong to one object tree.
    claim.button->onClick.AddListener(&win, &VN_UI_EndLevelWinScreen::OnClick2X);
    win.continueButton = claim.button;
    kit::KitButton no = TextButton(ui, card, kNoThanksButton, "body", layout.Text("NoThanks"),
                                   layout.Place("NoThanks"));
    no.button->onClick.AddListener(&win, &VN_UI_EndLevelWinScreen::OnClickNoThanks);
    win.noThanksButton = no.button;
}

// Just under the card, hidden: the controller shows its holder when the level asks for a rating.
Core::UISystem::VN_UI_RateUsButton& BuildRateUs(kit::UiKit& ui, engine::RectTransform& card,
                                                const ScreenLayout& layout) {
    engine::RectTransform& holder = ui.Group(card, "RateUs", layout.Place("RateUs"));
    kit::KitButton rate =
        ui.Button(holder, kRateUsButton, "warm",
                  {kit::Icon::StarFilled, {}, layout.Text("RateUs"), {}}, kit::Place::Fill());
    // The holder is hidden, not the button, so showing the holder is enough to bring the button
    // up.
    holder.gameObject()->SetActive(false);
    return *rate.rect->gameObject()->AddComponent<Core::UISystem::VN_UI_RateUsButton>();
}

// The band between the counter and the card's ribbon, `below` under the top of the safe area,
// however far the card was moved.
kit::Place UnlockBarSlotPlace(float below, float width, const kit::FittedCard& card) {
    // With `below` 200 and the card's top at 500, the band is 300 high and its centre 350 under
    // the top, so y is -350. A card that reaches above `below` gives height 0, never a negative
    // one.
    const float height = std::max(card.top - below, 0.f);
    return kit::Place::At({0.5f, 1}, {0, -(below + height / 2)}, {width, height});
}

// Fits the card and keeps it fitted, the unlock bar's slot following it.
void KeepCardAndSlotFitted(kit::UiKit& ui, engine::RectTransform& safe, engine::RectTransform& card,
                           const ScreenLayout& layout, const kit::Place& cardPlace,
                           const kit::Place& ribbonPlace) {
    // The slot has no size until the callback first places it.
    engine::RectTransform& slot = ui.Group(safe, kUnlockBarSlot, kit::Place::Sized({0, 0}));
    const float below = layout.Number("counterClear");
    const float width = cardPlace.size.x;
    // The callback is kept for later fits, after this function has returned, so it copies the two
    // numbers instead of holding the layout, and tests its reference to the slot before each use.
    kit::KeepCardFitted(card, cardPlace, RoomFor(layout, ribbonPlace),
                        [below, width, slot = engine::Ref<engine::RectTransform>(&slot)](
                            const kit::FittedCard& fitted) {
                            if (slot) {
                                UnlockBarSlotPlace(below, width, fitted).ApplyTo(*slot);
                            }
                        });
}

}  // namespace

engine::Transform& UnlockBarSlot(VN_UI_EndLevelScreenController& win) {
    // The path is the root, "SafeArea", then the slot; renaming or moving one of them makes this
    // throw. It stops the build at once instead of leaving the unlock bar without a parent.
    engine::Transform* safe = win.transform()->Find("SafeArea");
    engine::Transform* slot = safe ? safe->Find(kUnlockBarSlot) : nullptr;
    if (!slot) {
        throw std::logic_error(std::string("the win screen has no ") + kUnlockBarSlot);
    }
    return *slot;
}

VN_UI_EndLevelScreenController& BuildWinScreen(kit::UiKit& ui, engine::Transform& parent,
                                               const ScreenLayout& layout) {
    engine::RectTransform& root = ui.Group(parent, "LevelEndWinScreen", kit::Place::Fill());
    root.gameObject()->SetActive(false);
    Shade(ui, root, "night");
    // The counter covers the HUD's money where it stands; the rest keeps off the phone's
    // cut-outs.
    engine::RectTransform& safe = ui.SafeArea(root);
    ui.Effect(safe, "Confetti", "confetti", layout.Place("Confetti"))
        .gameObject()
        ->AddComponent<Core::UISystem::ParticlesOnEnable>();

    const kit::Place cardPlace = layout.Place("Card");
    engine::RectTransform& card = ui.Panel(safe, "Card", "card", cardPlace);
    const kit::Place ribbonPlace = layout.Place("Ribbon");
    engine::RectTransform& ribbon = ui.Panel(card, "Ribbon", "badge", ribbonPlace);
    // The ribbon's place is needed too, since the band for the slot ends where the fitted card and
    // its ribbon begin.
    KeepCardAndSlotFitted(ui, safe, card, layout, cardPlace, ribbonPlace);
    ui.Label(ribbon, "Title", "title", layout.Text("Title"), kit::Place::Fill());
    // The root is still inactive while the component's fields are filled in below.
    auto* win = card.gameObject()->AddComponent<VN_UI_EndLevelWinScreen>();
    win->EndLevelCanvas = card.gameObject();
    win->EndLevelUiAnimator = &BuildStars(ui, card, layout, *win);
    BuildReward(ui, card, layout, *win);
    BuildButtons(ui, card, layout, *win);
    // Comes after the safe area under the same root, so the counter is drawn over the shade and
    // the confetti.
    BuildCounter(ui, root, layout, *win);

    auto* controller = root.gameObject()->AddComponent<VN_UI_EndLevelScreenController>();
    controller->screenCode = Core::UISystem::ScreenCode::LevelEndWin;
    controller->endLevelWinScreen = win;
    // The rating button is built under the card and so moves with it when the card is fitted.
    controller->rateUsButton = &BuildRateUs(ui, card, layout);
    return *controller;
}

}  // namespace content::level_ui
