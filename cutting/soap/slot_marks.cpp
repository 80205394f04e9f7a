/*
 * Keeps the table's outline marks in line with the bars' slots, paired with them by index. Each
 * frame Update first asks Bind for the slot objects, which are looked up by name and then held
 * until the first reference is empty. While no loaded scene has the named root, the marks stay as
 * they were. Otherwise each mark's place and visibility are worked out afresh from its home.
 */
#include "cutting/soap/slot_marks.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"

namespace Morvane::Morvane::Soap {

namespace {

float Across(engine::Vec3 a, engine::Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

// The bars may live in another scene than the table's room: look through every loaded one.
bool SlotMarks::Bind() {
    if (!_slots.empty() && _slots.front().get()) {
        return true;
    }
    _slots.clear();
    for (engine::Scene* scene : gameObject()->scene()->engine().scenes().AllScenes()) {
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            if (root->name() != slotsName) {
                continue;
            }
            // A missing child still takes an entry, an empty one, so that slot i keeps belonging
            // to mark i.
            for (std::size_t i = 0; i < marks.size(); ++i) {
                engine::Transform* slot = root->transform()->Find("Slot" + std::to_string(i));
                _slots.emplace_back(slot ? slot->gameObject() : nullptr);
            }
            return true;
        }
    }
    return false;
}

void SlotMarks::Update() {
    if (!Bind()) {
        return;
    }
    for (std::size_t i = 0; i < marks.size(); ++i) {
        engine::Transform* mark = marks[i].mark.get();
        if (!mark) {
            continue;
        }
        engine::GameObject* own = i < _slots.size() ? _slots[i].get() : nullptr;
        engine::Vec3 at = marks[i].home;
        bool shown = true;
        if (own && own->activeInHierarchy()) {
            engine::Vec3 bar = own->transform()->position();
            at = {bar.x, at.y, bar.z};
        } else {
            for (const engine::Ref<engine::GameObject>& other : _slots) {
                engine::GameObject* slot = other.get();
                // The mark's own slot is absent or inactive in this branch, so it can't match
                // itself. With hideWithin 1.3, a bar 1.2 away hides the mark and one 1.4 away
                // doesn't.
                if (slot && slot->activeInHierarchy() &&
                    Across(slot->transform()->position(), at) < hideWithin) {
                    shown = false;
                }
            }
        }
        mark->set_position(at);
        if (mark->gameObject()->activeSelf() != shown) {
            mark->gameObject()->SetActive(shown);
        }
    }
}

}  // namespace Morvane::Morvane::Soap
