// The reporting half of a physics step: which trigger overlaps began, and telling the objects.
#include <algorithm>

#include "platform/engine.h"
#include "platform/physics/narrow_phase.h"
#include "platform/physics/physics_world.h"

namespace engine {

bool PhysicsWorld::MayTouch(const ColliderSlot& a, const ColliderSlot& b) const {
    return (a.trigger || b.trigger) && (a.body >= 0 || b.body >= 0) &&
           (a.body != b.body || a.body < 0) && LayersCollide(a, b);
}

bool PhysicsWorld::Touching(const ColliderSlot& a, const ColliderSlot& b) {
    auto continuous = [this](int body) {
        return body >= 0 && _bodies[body].body->_detection == CollisionDetectionMode::Continuous;
    };
    if (continuous(a.body) || continuous(b.body)) {
        // a's path this step as seen from b.
        Vec3 relative = (a.shape.center - a.stepStartCenter) - (b.shape.center - b.stepStartCenter);
        Shape start = a.shape.Translated(-relative);
        if (const TurnedBoxAxes* axes = TurnedAxesOf(a, b)) {
            return OverlapsWhileMoving(start, relative, b.shape, *axes);
        }
        return OverlapsWhileMoving(start, relative, b.shape);
    }
    return Overlaps(a.shape, b.shape);
}

const TurnedBoxAxes* PhysicsWorld::TurnedAxesOf(const ColliderSlot& a, const ColliderSlot& b) {
    auto unturnedBox = [](const Shape& s) { return s.kind == Shape::Kind::Box && s.aligned; };
    const bool aUnturned = unturnedBox(a.shape);
    if (aUnturned == unturnedBox(b.shape)) {
        return nullptr;
    }
    const ColliderSlot& turned = aUnturned ? b : a;
    if (turned.shape.kind != Shape::Kind::Box) {
        return nullptr;
    }
    // Shapes stay put while the pairs are evaluated, so what was worked out holds throughout.
    for (const TurnedMover& m : _turnedMovers) {
        if (m.id == turned.id) {
            return m.axes ? &*m.axes : nullptr;
        }
    }
    _turnedMovers.push_back({turned.id, AxesAgainstUnturned(turned.shape)});
    const auto& axes = _turnedMovers.back().axes;
    return axes ? &*axes : nullptr;
}

bool PhysicsWorld::HasPartner(const ColliderSlot& a, const ColliderSlot& b) const {
    // Partners are listed on both sides alike, so the shorter list tells: a knife may overlap
    // dozens of pieces, each of which overlaps only the knife.
    const bool aShorter = a.partners.size() <= b.partners.size();
    const std::vector<Partner>& list = aShorter ? a.partners : b.partners;
    const std::uint32_t wanted = aShorter ? b.id : a.id;
    return std::any_of(list.begin(), list.end(), [&](const Partner& p) { return p.id == wanted; });
}

void PhysicsWorld::FindTriggerPairs() {
    _pairs.clear();
    _wakes.clear();
    _movingTriggers.clear();
    for (std::uint32_t s : _dynamic) {
        if (_colliders[s].trigger) {
            _movingTriggers.push_back(s);
        }
    }
    // Keyed by registration ids, so overlaps that begin together are told in the order the
    // colliders were enabled.
    auto add = [this](std::uint32_t a, std::uint32_t b) {
        std::uint64_t ia = _colliders[a].id, ib = _colliders[b].id;
        if (ia > ib) {
            std::swap(ia, ib);
            std::swap(a, b);
        }
        _pairs.push_back({(ia << 32) | ib, a, b});
    };
    for (const Moved& m : _moved) {
        const ColliderSlot& mover = _colliders[m.slot];
        if (!mover.collider || mover.id != m.id) {
            continue;
        }
        Aabb path = mover.box.Swept(mover.stepStartCenter - mover.shape.center);
        auto pairWith = [&](std::uint32_t o) {
            if (o != m.slot && MayTouch(mover, _colliders[o])) {
                add(m.slot, o);
            }
        };
        const std::uint32_t layers = LayersMet(mover);
        _triggers.Query(path, layers, pairWith);
        if (mover.trigger) {
            _solids.Query(path, layers, pairWith);
            _asleep.Query(path, layers, pairWith);
        } else if (IsSolid(mover)) {
            // A static collider that moved may push into, or stop holding up, a sleeper: one
            // on a layer it meets. The rest pass through it anyway, so they sleep on.
            _asleep.Query(path, layers, [&](std::uint32_t o) {
                const ColliderSlot& other = _colliders[o];
                if (IsDynamicBody(other.body) && !other.trigger) {
                    _wakes.push_back(other.body);
                }
            });
        }
        for (std::uint32_t o : mover.trigger ? _dynamic : _movingTriggers) {
            if (_colliders[o].box.Overlaps(path)) {
                pairWith(o);
            }
        }
        for (const Partner& p : mover.partners) {
            add(m.slot, p.slot);
        }
    }
    std::sort(_pairs.begin(), _pairs.end(),
              [](const SlotPair& x, const SlotPair& y) { return x.key < y.key; });
    _pairs.erase(std::unique(_pairs.begin(), _pairs.end(),
                             [](const SlotPair& x, const SlotPair& y) { return x.key == y.key; }),
                 _pairs.end());
    _turnedMovers.clear();
    for (const SlotPair& pair : _pairs) {
        Evaluate(pair.a, pair.b);
    }
    for (int body : _wakes) {
        WakeBody(body);
    }
}

void PhysicsWorld::Evaluate(std::uint32_t a, std::uint32_t b) {
    ColliderSlot& sa = _colliders[a];
    ColliderSlot& sb = _colliders[b];
    bool touching = MayTouch(sa, sb) && Touching(sa, sb);
    bool was = HasPartner(sa, sb);
    if (touching && !was) {
        sa.partners.push_back({b, sb.id});
        sb.partners.push_back({a, sa.id});
        _enters.push_back({sa.collider, sb.collider, sa.id, sb.id});
    } else if (!touching && was) {
        std::erase_if(sa.partners, [&](const Partner& p) { return p.id == sb.id; });
        std::erase_if(sb.partners, [&](const Partner& p) { return p.id == sa.id; });
    }
}

bool PhysicsWorld::IsLive(const Collider* collider, std::uint32_t id) const {
    // An object on its way out (destroyed this frame) reports nothing more.
    return collider && collider->_slot >= 0 && !collider->IsDestroyRequested() &&
           _colliders[static_cast<std::size_t>(collider->_slot)].id == id;
}

void PhysicsWorld::DispatchEnters() {
    // Handlers may enable, disable or destroy anything, this world's colliders included: only
    // weak handles and registration ids are trusted from here on.
    // Both lists keep their room from step to step.
    std::vector<Enter>& enters = _dispatching;
    enters.swap(_enters);
    _enters.clear();
    for (const Enter& e : enters) {
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        if (IsLive(a, e.idA) && IsLive(b, e.idB)) {
            Deliver(*a, *b, e.idA, e.idB);
        }
        a = e.a.get();
        b = e.b.get();
        if (IsLive(a, e.idA) && IsLive(b, e.idB)) {
            Deliver(*b, *a, e.idB, e.idA);
        }
    }
    enters.clear();
}

void PhysicsWorld::Deliver(Collider& receiver, Collider& other, std::uint32_t receiverId,
                           std::uint32_t otherId) {
    // The collider's object hears it, and so does its body's object when that is a parent
    // (a knife whose blade colliders sit on child objects). Components whose class keeps the
    // empty OnTriggerEnter would do nothing with it and are not listed.
    std::vector<Ref<Component>>& listeners = _listeners;
    listeners.clear();
    auto listen = [&](GameObject& object) {
        for (const auto& component : object.components()) {
            if (component->hearsTriggerEnter() && component.get() != object.transform()) {
                listeners.emplace_back(component.get());
            }
        }
    };
    listen(*receiver.gameObject());
    Rigidbody* body = BodyOf(receiver);  // live, so registered here
    if (body && body->gameObject() != receiver.gameObject()) {
        listen(*body->gameObject());
    }
    if (listeners.empty()) {
        return;
    }
    Ref<Collider> otherRef(&other);
    Ref<Collider> receiverRef(&receiver);
    for (const Ref<Component>& listener : listeners) {
        Component* c = listener.get();
        if (!c || !c->isActiveAndEnabled() || !IsLive(receiverRef.get(), receiverId) ||
            !IsLive(otherRef.get(), otherId)) {
            continue;
        }
        c->OnTriggerEnter(other);
    }
}

}  // namespace engine
