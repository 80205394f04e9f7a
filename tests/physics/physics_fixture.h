#pragma once
// A small physics scene for the tests: objects with box colliders and bodies, a component that
// writes every trigger enter it hears into a shared journal, and stepping helpers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/physics/physics.h"

namespace physics_test {

using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vec3;

constexpr float kStep = 1.0f / 50.0f;

// Writes "<listener>:<own object><<other object>" for each OnTriggerEnter.
class Ear : public engine::Component {
  public:
    Ear(std::vector<std::string>* journal, std::string name)
        : _journal(journal), _name(std::move(name)) {}
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        _journal->push_back(_name + ":" + gameObject()->name() + "<" + other.gameObject()->name());
        if (auto run = onEnter) {
            run(other);
        }
    }

  private:
    std::vector<std::string>* _journal;
    std::string _name;
};

enum class Body { None, Kinematic, Dynamic };

class PhysicsTest : public ::testing::Test {
  protected:
    using Lines = std::vector<std::string>;

    GameObject* Make(const std::string& name, Vec3 position, Vec3 size, Body body = Body::None,
                     bool trigger = false, engine::Transform* parent = nullptr) {
        GameObject* object = game.CreateObject(name, parent);
        object->transform()->set_localPosition(position);
        auto* box = object->AddComponent<BoxCollider>();
        box->set_size(size);
        box->set_isTrigger(trigger);
        if (body != Body::None) {
            auto* rb = object->AddComponent<Rigidbody>();
            rb->set_isKinematic(body == Body::Kinematic);
        }
        return object;
    }
    Ear* Listen(GameObject* object, const std::string& name = "ear") {
        return object->AddComponent<Ear>(&journal, name);
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            world().Step(kStep);
        }
    }
    Lines Take() { return std::exchange(journal, {}); }
    engine::PhysicsWorld& world() { return game.Subsystem<engine::PhysicsWorld>(); }
    static BoxCollider* BoxOf(GameObject* object) { return object->GetComponent<BoxCollider>(); }
    static Rigidbody* BodyOf(GameObject* object) { return object->GetComponent<Rigidbody>(); }

    // The journal outlives the engine: teardown may still reach the ears.
    Lines journal;
    engine::Engine game;
};

}  // namespace physics_test
