/*
 * Assembles the days bar and the end-of-day screen from kit pieces and hands those pieces to the
 * levelflow components that drive them. Both builders switch their root object off first, add the
 * component and fill its fields while it is off; the bar is switched on at the end, the screen is
 * returned still hidden. Sizes, places and the bonus come from the EndOfLevelExtras asset, while
 * the bar's own place is the caller's.
 */
#include "content/unlocks/day_screens.h"

#include <string>

#include "content/unlocks/end_of_level_extras.h"
#include "content/unlocks/screen_backdrop.h"
#include "platform/game_object.h"
#include "platform/prefab.h"
#include "ui/generic_text.h"

namespace content::unlocks {

namespace {

using engine::Vec2;
using kit::Place;
namespace days = BaseProject::DaySystem::UI;

const EndOfLevelExtras& Extras(kit::UiKit& ui) {
    return ui.engine().resources().Load<EndOfLevelExtras>(kEndOfLevelExtrasAsset);
}

// One dot of the days bar: a dark ring, a half dot while in progress, a gold one when won.
engine::PrefabPtr DotTemplate(float side) {
    // The side is captured by value, so the lambda does not depend on this call's locals. For the
    // same reason it makes its own UiKit from the root's engine and does not capture the caller's.
    return engine::MakePrefabWith<engine::RectTransform>("Dot", [side](engine::GameObject& root) {
        kit::UiKit ui(root.engine());
        auto& rect = kit::RectOf(root);
        Place::Sized({side, side}).ApplyTo(rect);
        ui.Panel(rect, "Ring", "pill", Place::Fill());
        auto* dot = root.AddComponent<Core::UISystem::UiDotsBarElement>();
        // The half star is given 4 and the full one 2, so the two differ slightly in size within
        // the same ring.
        engine::Image& half = ui.IconImage(rect, "Half", kit::Icon::StarEmpty, Place::Fill(4));
        engine::Image& full = ui.IconImage(rect, "Full", kit::Icon::StarFilled, Place::Fill(2));
        dot->half = half.gameObject();
        dot->full = full.gameObject();
        // Both stars start off, so a fresh dot shows only its ring until one of them is switched
        // on.
        dot->half->SetActive(false);
        dot->full->SetActive(false);
    });
}

}  // namespace

days::VN_DaySystem_UI_DaysBar* BuildDaysBar(kit::UiKit& ui, engine::Transform& parent,
                                            const Place& place) {
    const float dot = Extras(ui).dayDot;
    engine::RectTransform& group = ui.Group(parent, "DaysBar", place);
    // Stays off until the last field below is set, so the bar does not become active with its
    // pointers unfilled.
    group.gameObject()->SetActive(false);
    const float width = place.size.x, height = place.size.y;
    // The bar's parts scale with the dot's side. With a dot of 44 the track is 79.2 high and sits
    // 44 above the group's bottom edge.
    engine::RectTransform& track =
        ui.Panel(group, "Track", "pill", Place::At({0.5f, 0}, {0, dot}, {width, dot * 1.8f}));
    // The two numbers stand one dot in from the track's ends, each in a square of 1.6 dots.
    engine::Text& day = ui.Label(track, "Day", "money", "1",
                                 Place::At({0, 0.5f}, {dot, 0}, {dot * 1.6f, dot * 1.6f}));
    engine::Text& next = ui.Label(track, "NextDay", "money", "2",
                                  Place::At({1, 0.5f}, {-dot, 0}, {dot * 1.6f, dot * 1.6f}));
    // Four dots of width are left for the numbers. At width 700 and dot 44 the row is 524 wide and
    // starts 88 from the left, while the day's number ends at 44 + 35.2 = 79.2.
    engine::LayoutGroup& dots =
        ui.Row(track, "Dots", "small", Place::At({0.5f, 0.5f}, {0, 0}, {width - 4 * dot, dot}));
    // Fills the upper half of the group: at height 190 it is 95 high, centred 47.5 below the top.
    engine::Text& panel = ui.Label(group, "DayPanel", "heading", "DAY 1",
                                   Place::At({0.5f, 1}, {0, -height / 4}, {width, height / 2}));
    // Overrides the colour of the "heading" look for this label only; the look itself is
    // unchanged.
    panel.set_color(ui.style().Color("white"));

    auto* bar = group.gameObject()->AddComponent<days::VN_DaySystem_UI_DaysBar>();
    bar->DotsHolder = dots.gameObject();
    bar->dotTemplate = DotTemplate(dot);
    bar->firstSiblingIndex = 0;
    bar->startText = &day;
    bar->endText = &next;
    bar->dayPanel = panel.gameObject()->AddComponent<Core::UISystem::VN_UIComponents_GenericText>();
    // The text component works on the Text of its own object, so the label's colour and look set
    // above stay in force.
    bar->dayPanel->plainText = &panel;
    group.gameObject()->SetActive(true);
    return bar;
}

days::VN_DaySystem_UI_EndDayScreen* BuildEndDayScreen(kit::UiKit& ui,
                                                      engine::RectTransform& canvas) {
    const EndOfLevelExtras& extras = Extras(ui);
    engine::RectTransform& screenRoot = ui.Group(canvas, "EndDayScreen", Place::Fill());
    screenRoot.gameObject()->SetActive(false);
    Backdrop(ui, screenRoot);
    // The backdrop belongs to the full-canvas group, while the pieces below go into the safe area
    // inside it.
    engine::RectTransform& root = ui.SafeArea(screenRoot);
    auto* screen = screenRoot.gameObject()->AddComponent<days::VN_DaySystem_UI_EndDayScreen>();
    // The component's bonus and the badge's text further down both come from dayBonus; keep them
    // on one source so the amount shown matches the amount given to the component.
    screen->NumberOfCoinsToAdd = extras.dayBonus;

    const DayScreenLayout& layout = extras.dayScreen;

    // The player's money at the top, the coins' destination.
    engine::RectTransform& money = ui.Panel(root, "Money", "pill", layout.money);
    engine::Image& icon = ui.IconImage(money, "CoinIcon", kit::Icon::Coin, layout.moneyIcon);
    screen->CoinsDestination = icon.gameObject();
    screen->CoinCounter = &ui.Label(money, "Counter", "money", "0", layout.counter);

    engine::RectTransform& card = ui.Panel(root, "Card", "card", layout.card);
    // White on a dark band, not on the cream card.
    engine::RectTransform& band = ui.Panel(card, "TitleBand", "pill", layout.titleBand);
    kit::UiKit::FaceOf(band)->set_color(ui.style().Color("blue"));
    screen->Title =
        &ui.Label(band, "Title", "title", "DAY 1 \n COMPLETE!", Place::Fill(layout.titleInset));
    engine::RectTransform& bonus = ui.Panel(card, "Bonus", "badge", layout.bonus);
    ui.IconImage(bonus, "CoinIcon", kit::Icon::Coin, layout.bonusIcon);
    screen->NumberOfCoinsLabel =
        &ui.Label(bonus, "Amount", "money", std::to_string(extras.dayBonus), layout.amount);
    kit::KitButton claim =
        ui.Button(card, kDayClaimButton, "warm", {kit::Icon::Tv, {}, "CLAIM", {}}, layout.claim);
    kit::KitButton noThanks = ui.Button(card, kDayNoThanksButton, "secondary",
                                        {{}, {}, "NO THANKS", {}}, layout.noThanks);
    screen->continueButton = claim.button;
    screen->noThanksButton = noThanks.button;

    // The coins start from the bonus badge: the group's parent stands there.
    engine::RectTransform& start = ui.Group(bonus, "CoinsStart", Place::Fill());
    engine::RectTransform& coins = ui.Group(start, "Coins", Place::Fill());
    // The coins are made up front and hidden. A count of 0 is valid and leaves the "Coins" group
    // empty.
    for (int i = 0; i < extras.flyingCoins; ++i) {
        ui.IconImage(coins, "Coin", kit::Icon::Coin,
                     Place::Sized({layout.flyingCoin, layout.flyingCoin}))
            .gameObject()
            ->SetActive(false);
    }
    screen->Coins = coins.gameObject();
    return screen;
}

}  // namespace content::unlocks
