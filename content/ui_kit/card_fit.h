#pragma once
// Where a screen's card goes on the screen at hand. A card is authored for a tall phone; on a
// shorter screen it is moved, and scaled down only where it must be, so that it stays between
// what the screen keeps above it (a counter, a bar) and what it keeps below (the HUD's buttons).

#include <functional>
#include <optional>

#include "content/ui_kit/ui_kit.h"
#include "platform/component.h"

namespace content::kit {

// What a card must keep clear of, in canvas units of its parent's rect.
struct CardRoom {
    float clearTop = 0;     // from the area's top down to the highest the card may reach
    float clearBottom = 0;  // from the area's bottom up to the lowest the card may reach
    float overTop = 0;      // how far the card's pieces stand above its top edge (its ribbon)
};

struct FittedCard {
    Place place;      // the authored place, moved
    float scale = 1;  // the card's scale, at most 1
    float top = 0;    // the top of the card's pieces, from the area's top, scaled
};

// `authored` is centred in an area `areaHeight` tall.
FittedCard FitCard(const Place& authored, float areaHeight, const CardRoom& room);

// Places `card` (built at its authored place) as FitCard says for its parent's height.
FittedCard FitCardInParent(engine::RectTransform& card, const Place& authored,
                           const CardRoom& room);

// Told each fit of a card, so pieces placed from where the card went follow it. It must hold
// what it moves as weak references: the fitter calls it for as long as the card lives.
using CardFitListener = std::function<void(const FittedCard&)>;

// Keeps the card it sits on fitted as its parent's height changes (a window resized, a phone
// turned), refitting when it is shown and after each frame's layout.
class CardFitter : public engine::Component {
  public:
    // Fits the card for `authored` and `room` now, and from then on whenever the parent's
    // height changes; `onFit` (when given) hears each fit, the first one inside this call.
    void Keep(const Place& authored, const CardRoom& room, CardFitListener onFit = {});

    void OnEnable() override;
    void LateUpdate() override;

  private:
    void Refit();

    std::optional<Place> _authored;  // none until Keep
    CardRoom _room;
    CardFitListener _onFit;
    float _fittedHeight = -1;
};

// Fits `card` now and keeps it fitted, telling `onFit` (when given) each fit.
void KeepCardFitted(engine::RectTransform& card, const Place& authored, const CardRoom& room,
                    CardFitListener onFit = {});

}  // namespace content::kit
