/*
 * Fits a card between the lines its screen keeps clear, and keeps it fitted as the parent's height
 * changes. FitCard is pure arithmetic, FitCardInParent applies its result to the transform, and
 * CardFitter repeats that only when the height differs from the last one fitted.
 */
#include "content/ui_kit/card_fit.h"

#include <algorithm>
#include <utility>

namespace content::kit {

// Works with y upwards from the area's centre. With an area of 1000, clearTop 100, clearBottom
// 200, height 900 and overTop 100, the lines are 400 and -300 and the scale is 700 / 1000 = 0.7. A
// card authored at y 0 then rises to 15 to stand on the bottom line, and top comes out as 100.
FittedCard FitCard(const Place& authored, float areaHeight, const CardRoom& room) {
    const float height = authored.size.y;
    const float highest = areaHeight / 2 - room.clearTop;
    const float lowest = -areaHeight / 2 + room.clearBottom;
    FittedCard out;
    out.scale = std::clamp((highest - lowest) / (height + room.overTop), 0.f, 1.f);
    const float half = out.scale * height / 2;
    const float over = out.scale * room.overTop;
    // Down from where it was authored as far as the top needs, never under the bottom line.
    float centre = std::min(authored.position.y, highest - half - over);
    centre = std::max(centre, lowest + half);
    out.place = authored;
    out.place.position.y = centre;
    out.top = areaHeight / 2 - (centre + half + over);
    return out;
}

FittedCard FitCardInParent(engine::RectTransform& card, const Place& authored,
                           const CardRoom& room) {
    auto* parent = dynamic_cast<engine::RectTransform*>(card.parent());
    const float areaHeight = parent ? parent->rect().height : authored.size.y;
    FittedCard fitted = FitCard(authored, areaHeight, room);
    fitted.place.ApplyTo(card);
    card.set_localScale({fitted.scale, fitted.scale, 1});
    return fitted;
}

void CardFitter::Keep(const Place& authored, const CardRoom& room, CardFitListener onFit) {
    _authored = authored;
    _room = room;
    _onFit = std::move(onFit);
    // Matches no real height, so the Refit below runs even if the parent's height is unchanged
    // since an earlier Keep.
    _fittedHeight = -1;
    Refit();
}

void CardFitter::Refit() {
    auto* card = dynamic_cast<engine::RectTransform*>(transform());
    auto* parent = card ? dynamic_cast<engine::RectTransform*>(card->parent()) : nullptr;
    // Also covers OnEnable or LateUpdate arriving before Keep has given a place.
    if (!_authored || !parent || parent->rect().height == _fittedHeight) {
        return;
    }
    _fittedHeight = parent->rect().height;
    FittedCard fitted = FitCardInParent(*card, *_authored, _room);
    if (_onFit) {
        _onFit(fitted);
    }
}

void CardFitter::OnEnable() {
    Refit();
}

void CardFitter::LateUpdate() {
    Refit();
}

void KeepCardFitted(engine::RectTransform& card, const Place& authored, const CardRoom& room,
                    CardFitListener onFit) {
    card.gameObject()->AddComponent<CardFitter>()->Keep(authored, room, std::move(onFit));
}

}  // namespace content::kit
