// Which body a collider moves with, however the bodies and colliders of a hierarchy come and go:
// bodies coming reattach only what is below them, so every collider must still end up with the
// body a search from its own object up finds.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tests/physics/physics_fixture.h"

namespace physics_test {
namespace {

class AttachmentTest : public PhysicsTest {
  protected:
    // The first Rigidbody of the nearest object that carries an enabled one first.
    static Rigidbody* ExpectedBody(const Collider& collider) {
        for (const GameObject* o = collider.gameObject(); o; o = o->parent()) {
            if (Rigidbody* first = o->GetComponent<Rigidbody>();
                first && first->isActiveAndEnabled()) {
                return first;
            }
        }
        return nullptr;
    }
};

TEST_F(AttachmentTest, EveryColliderMovesWithTheNearestBodyAboveItThroughRandomChanges) {
    std::mt19937 random(5);
    auto pick = [&](std::size_t count) { return static_cast<std::size_t>(random() % count); };
    // A few roots with trees below them; some objects carry two bodies, so the first one's
    // state decides for the object.
    std::vector<GameObject*> objects;
    for (int i = 0; i < 24; ++i) {
        // Mostly under one of the last few made: lines four or five deep.
        engine::Transform* parent =
            i < 3 ? nullptr
                  : objects[objects.size() - 1 - pick(std::min<std::size_t>(4, objects.size()))]
                        ->transform();
        GameObject* object = game.CreateObject("o" + std::to_string(i), parent);
        if (pick(4) != 0) {
            object->AddComponent<BoxCollider>();
        }
        for (std::size_t bodies = pick(5) == 0 ? 2 : pick(2); bodies > 0; --bodies) {
            object->AddComponent<Rigidbody>()->set_isKinematic(true);
        }
        objects.push_back(object);
    }
    for (int step = 0; step < 20000; ++step) {
        GameObject* object = objects[pick(objects.size())];
        switch (pick(4)) {
            // Mostly on, so that bodies come and go under and over live ones.
            case 0:
                object->SetActive(pick(4) != 0);
                break;
            case 1:
            case 2: {
                const auto& components = object->components();
                engine::Component& c = *components[pick(components.size())];
                if (dynamic_cast<Collider*>(&c) || dynamic_cast<Rigidbody*>(&c)) {
                    c.set_enabled(pick(3) != 0);
                }
                break;
            }
            default: {
                // Moved only while switched off: it registers afresh where it lands.
                GameObject* to = objects[pick(objects.size())];
                if (!object->activeSelf() && to != object &&
                    !to->transform()->IsChildOf(object->transform())) {
                    object->transform()->SetParent(to->transform(), false);
                }
                break;
            }
        }
        for (GameObject* o : objects) {
            for (const auto& c : o->components()) {
                auto* collider = dynamic_cast<Collider*>(c.get());
                if (collider && collider->isActiveAndEnabled()) {
                    ASSERT_EQ(collider->attachedRigidbody(), ExpectedBody(*collider))
                        << "step " << step << ", " << o->name();
                }
            }
        }
    }
}

}  // namespace
}  // namespace physics_test
