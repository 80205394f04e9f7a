// Building sequences and laying out their items on the timeline.
#include <algorithm>

#include "platform/log.h"
#include "platform/tween/tween_manager.h"

namespace engine {

using tween_detail::kNoSlot;
using Item = tween_detail::SequenceItem;

namespace {
// The child slot index is left for AddToSequence to fill in, once it has checked that the tween
// may be added.
Item ChildItem(Item::Place place, float at) {
    Item item;
    item.kind = Item::Kind::Child;
    item.place = place;
    item.at = at;
    return item;
}
Item CallbackItem(Item::Place place, float at, Callback callback) {
    Item item;
    item.kind = Item::Kind::Callback;
    item.place = place;
    item.at = at;
    item.callback = std::move(callback);
    return item;
}
Item IntervalItem(Item::Place place, float seconds) {
    Item item;
    item.kind = Item::Kind::Interval;
    item.place = place;
    // For an interval `at` holds the length, not a place on the timeline; ItemLength reads it back
    // as such. A negative length becomes 0, so an interval cannot pull later items forward.
    item.at = std::max(seconds, 0.0f);
    return item;
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    TweenManager::AddToSequence(*this, ChildItem(Item::Place::Append, 0), &tween);
    return *this;
}
Sequence& Sequence::Join(const Tween& tween) {
    TweenManager::AddToSequence(*this, ChildItem(Item::Place::Join, 0), &tween);
    return *this;
}
Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    TweenManager::AddToSequence(*this, ChildItem(Item::Place::Insert, atSeconds), &tween);
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    TweenManager::AddToSequence(*this, IntervalItem(Item::Place::Append, seconds), nullptr);
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    TweenManager::AddToSequence(*this, IntervalItem(Item::Place::Prepend, seconds), nullptr);
    return *this;
}
Sequence& Sequence::AppendCallback(Callback callback) {
    TweenManager::AddToSequence(*this, CallbackItem(Item::Place::Append, 0, std::move(callback)),
                                nullptr);
    return *this;
}
Sequence& Sequence::InsertCallback(float atSeconds, Callback callback) {
    TweenManager::AddToSequence(
        *this, CallbackItem(Item::Place::Insert, atSeconds, std::move(callback)), nullptr);
    return *this;
}

// Walks up the parent links from `inner`, counting `inner` itself, so a slot contains itself.
// AddToSequence relies on that to refuse adding a sequence to itself as well as to one nested
// deeper within it.
bool TweenManager::Contains(std::uint32_t outer, std::uint32_t inner) const {
    for (std::uint32_t at = inner; at != kNoSlot; at = SlotAt(at).parent) {
        if (at == outer) {
            return true;
        }
    }
    return false;
}

void TweenManager::AddToSequence(const Sequence& sequence, Item item, const Tween* child) {
    std::uint32_t si;
    TweenManager* m = Owner(sequence, &si);
    if (!m) {
        return;
    }
    Slot& s = m->SlotAt(si);
    if (s.started) {
        log::Warning("TWEEN: [Sequence] it has started and can no longer change; addition ignored");
        return;
    }
    if (child) {
        std::uint32_t ci;
        // One comparison covers both a dead handle, whose owner is null, and a tween that belongs
        // to another manager: slot indices mean nothing outside their own manager.
        if (Owner(*child, &ci) != m) {
            log::Warning("TWEEN: [Sequence] the tween to add is not alive; ignored");
            return;
        }
        Slot& c = m->SlotAt(ci);
        // The order picks which reason is logged. The last check keeps the parent links free of
        // cycles, without which Contains and the walk in TweenHandle::IsPlaying would not end.
        const char* refusal = c.nested              ? "it is inside a sequence already"
                              : c.started           ? "it has started already"
                              : m->Contains(ci, si) ? "the sequence is inside it"
                                                    : nullptr;
        if (refusal) {
            log::Warning(std::string("TWEEN: [Sequence] cannot add the tween: ") + refusal);
            return;
        }
        c.nested = true;
        c.steady = false;
        c.parent = si;
        // An endless tween (loops -1) would give the timeline no finite length, so it is cut to
        // one loop.
        c.loops = std::max(c.loops, 1);
        // The sequence drives the tween from now on, so it leaves the count of its update mode.
        // WriteUpdate skips the counts for nested tweens to match.
        --m->_modeCount[static_cast<int>(c.updateMode)];
        m->_activeDirty = true;
        item.child = ci;
    }
    s.sequence->items.push_back(std::move(item));
    m->Layout(s);
}

// Endless loops count as one here, so a layout length stays finite; TweenHandle::Duration reports
// infinity instead.
float TweenManager::FullLength(const Slot& s) const {
    return s.duration * static_cast<float>(std::max(s.loops, 1));
}

// A child takes its delay plus all its loops: delay 0.5 and 3 loops of 2 seconds make 6.5. A
// speed-based child that has not started has duration 0, so until then only its delay counts.
float TweenManager::ItemLength(const Item& item) const {
    switch (item.kind) {
        case Item::Kind::Child: {
            const Slot& child = SlotAt(item.child);
            return child.delay + FullLength(child);
        }
        case Item::Kind::Interval:
            return item.at;
        case Item::Kind::Callback:
            return 0;
    }
    return 0;
}

// Replays the items in the order they were added and works out every start and length afresh, so
// it can run again whenever a length changes. Append A (2 s), Join B (3 s), Append C (1 s): A and
// B start at 0, C at 3, and the duration is 4.
void TweenManager::Layout(Slot& s) {
    SequenceData& data = *s.sequence;
    float end = 0;
    float lastStart = 0;
    for (std::size_t k = 0; k < data.items.size(); ++k) {
        Item& item = data.items[k];
        item.length = ItemLength(item);
        float start = 0;
        switch (item.place) {
            case Item::Place::Append:
                start = end;
                break;
            case Item::Place::Join:
                start = lastStart;
                break;
            case Item::Place::Insert:
                start = std::max(item.at, 0.0f);
                break;
            case Item::Place::Prepend:
                // Only items added before the interval move, inserted ones included; later Insert
                // times count from the new beginning. The interval itself starts at 0, so a Join
                // straight after it starts at 0 too.
                for (std::size_t j = 0; j < k; ++j) {
                    data.items[j].start += item.length;
                }
                end += item.length;
                break;
        }
        item.start = start;
        lastStart = start;
        // The end never moves back: a short item inserted early leaves the next Append where it
        // was.
        end = std::max(end, start + item.length);
    }
    s.duration = end;
    // By start, then by insertion; an insertion sort, as it allocates nothing.
    data.order.resize(data.items.size());
    for (std::size_t k = 0; k < data.order.size(); ++k) {
        auto index = static_cast<std::uint16_t>(k);
        std::size_t at = k;
        // The strict comparison keeps items with equal starts in the order they were added. Starts
        // 0, 3, 1 give the order 0, 2, 1.
        while (at > 0 && data.items[data.order[at - 1]].start > data.items[index].start) {
            data.order[at] = data.order[at - 1];
            --at;
        }
        data.order[at] = index;
    }
}

}  // namespace engine
