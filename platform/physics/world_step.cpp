// The moving half of a physics step: reading transforms and moving dynamic bodies.
#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/physics/narrow_phase.h"
#include "platform/physics/physics_world.h"

namespace engine {

namespace {
// How many times one step may stop a body on a surface and let it slide on.
constexpr int kMaxContactPasses = 4;
}  // namespace

void PhysicsWorld::Step(float dt) {
    if (dt <= 0) {
        return;
    }
    _poses.BeginPass();
    SyncResting();
    Integrate(dt);
    FindTriggerPairs();
    EndStep();
    DispatchEnters();
}

void PhysicsWorld::SyncTransforms() {
    _poses.BeginPass();
    SyncResting();
    for (std::uint32_t s : _dynamic) {
        if (SyncSlot(s)) {
            MarkMoved(s);
        }
    }
}

bool PhysicsWorld::SyncSlot(std::uint32_t s) {
    ColliderSlot& slot = _colliders[s];
    const Transform& t = *slot.transform;
    // Most colliders rest: their own transform was not written and their parent stayed put.
    if (!slot.resync && t.version() == slot.version &&
        (!slot.parent || !_poses.Parent(*slot.parent).moved)) {
        return false;
    }
    slot.resync = false;
    slot.version = t.version();
    slot.parent = t.parent();
    Pose pose = slot.parent ? _poses.Parent(*slot.parent)
                                  .pose.Child(t.localPosition(), t.localRotation(), t.localScale())
                            : PoseCache::Local(t);
    if (pose == slot.pose) {
        return false;
    }
    if (pose.rotation == slot.pose.rotation && pose.scale == slot.pose.scale) {
        // Carried without turning (a bar rising with its pieces): the axes and sizes stay.
        MoveShape(s, pose);
    } else {
        RebuildShape(s, pose);
    }
    return true;
}

void PhysicsWorld::SyncResting() {
    // Resting colliders move only when their transforms (or their parents') are set: the
    // transform watch lists those, so the thousands that stay put are not read at all. They are
    // read in slot order, so bodies wake in the same order as if every collider were read.
    std::vector<std::uint32_t>& slots = _mayHaveMoved;
    slots.clear();
    ListUnlistedMoves();
    _engine.transformWatch().TakeMoved(slots);
    // Moving bodies, whose transforms the last step set, are read as they move instead.
    std::erase_if(slots, [this](std::uint32_t s) {
        return !_colliders[s].collider || _colliders[s].dynamicIndex >= 0;
    });
    std::sort(slots.begin(), slots.end());
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    for (std::uint32_t s : slots) {
        ColliderSlot& slot = _colliders[s];
        if (!slot.collider || slot.dynamicIndex >= 0) {
            continue;
        }
        if (!SyncSlot(s)) {
            continue;
        }
        MarkMoved(s);
        if (IsDynamicBody(slot.body)) {
            WakeBody(slot.body);
        }
    }
}

void PhysicsWorld::Integrate(float dt) {
    _sleepers.clear();
    // The layers of every trigger: a moving body that meets none of them, and overlaps none,
    // has no overlap to report or to end, so the trigger pass need not look at it.
    _triggerLayers = _triggers.layers();
    for (std::uint32_t s : _dynamic) {
        if (_colliders[s].trigger) {
            _triggerLayers |= 1u << _colliders[s].layer;
        }
    }
    // Bodies woken from here on wait for the next step.
    const std::size_t count = _awake.size();
    for (std::size_t i = 0; i < count; ++i) {
        IntegrateBody(static_cast<int>(_awake[i]), dt);
    }
    for (int body : _sleepers) {
        if (IsAwake(body)) {
            SleepBody(body);
        }
    }
}

void PhysicsWorld::IntegrateBody(int b, float dt) {
    BodySlot& slot = _bodies[b];
    Rigidbody& body = *slot.body;
    Transform& transform = *slot.transform;
    for (std::uint32_t s : slot.colliders) {
        SyncSlot(s);
        const ColliderSlot& c = _colliders[s];
        if (c.trigger || !c.partners.empty() || (LayersMet(c) & _triggerLayers) != 0) {
            MarkMoved(s);
        }
    }
    Vec3 v = body._velocity;
    if (body._useGravity) {
        v += _settings.gravity * dt;
    }
    v += body._pendingAcceleration * dt;
    body._pendingAcceleration = {};
    if (body._drag > 0) {
        v *= std::max(0.0f, 1.0f - body._drag * dt);
    }
    Vec3 offset = Resolve(slot, v, dt);
    body._velocity = v;
    if (offset != Vec3{}) {
        Move(b, offset);
        for (std::uint32_t s : slot.colliders) {
            ColliderSlot& c = _colliders[s];
            c.pose.position += offset;
            c.shape.center += offset;
            c.box = c.box.Translated(offset);
            if (c.transform == &transform) {
                // Our own write: the next pass need not read this transform again.
                c.version = transform.version();
            }
        }
    }
    if (v.SqrLength() < _settings.sleepSpeed * _settings.sleepSpeed) {
        slot.stillTime += dt;
        if (slot.stillTime >= _settings.sleepDelay) {
            _sleepers.push_back(b);
        }
    } else {
        slot.stillTime = 0;
    }
}

void PhysicsWorld::Move(int b, Vec3 offset) {
    BodySlot& body = _bodies[b];
    Transform& transform = *body.transform;
    const Transform* parent = transform.parent();
    if (parent) {
        offset = _poses.Parent(*parent).pose.InverseTransformVector(offset);
    }
    transform.set_localPositionUnlisted(transform.localPosition() + offset);
    if (!body.movedUnlisted) {
        body.movedUnlisted = true;
        _movedUnlisted.push_back(b);
    }
}

void PhysicsWorld::ListUnlistedMoves() {
    for (int b : _movedUnlisted) {
        ListUnlistedMove(_bodies[b]);
    }
    _movedUnlisted.clear();
}

void PhysicsWorld::ListUnlistedMove(BodySlot& body) {
    if (!body.movedUnlisted) {
        return;  // gone since (and told then), or listed twice
    }
    body.movedUnlisted = false;
    // The watch would hand the ids at and below the transform to this pass, which drops those
    // of moving bodies: when they are all this body's own, there is nothing to tell.
    std::uint32_t ownMoving = 0;
    for (std::uint32_t s : body.colliders) {
        const ColliderSlot& c = _colliders[s];
        ownMoving += c.transform == body.transform && c.dynamicIndex >= 0 ? 1 : 0;
    }
    if (TransformWatch::WatchedAtOrBelow(*body.transform) != ownMoving) {
        _engine.transformWatch().Touch(*body.transform);
    }
}

void PhysicsWorld::ApplyContact(Vec3& velocity, Vec3 normal) const {
    float pressing = Dot(velocity, normal);
    if (pressing >= 0) {
        return;
    }
    velocity -= normal * pressing;
    float sliding = velocity.Length();
    if (sliding > 0) {
        float kept = std::max(0.0f, sliding + _settings.friction * pressing);
        velocity *= kept / sliding;
    }
}

Vec3 PhysicsWorld::Resolve(const BodySlot& body, Vec3& velocity, float dt) {
    Vec3 move = velocity * dt;
    _contacts.clear();
    for (std::uint32_t s : body.colliders) {
        const ColliderSlot& mine = _colliders[s];
        if (mine.trigger) {
            continue;
        }
        Aabb reach = mine.box.Swept(move).Expanded(4 * _settings.contactSkin);
        _solids.Query(reach, LayersMet(mine), [&](std::uint32_t o) {
            const ColliderSlot& other = _colliders[o];
            if (IsSolid(other) && other.body != mine.body && LayersCollide(mine, other)) {
                _contacts.emplace_back(s, o);
            }
        });
    }
    if (_contacts.empty()) {
        return move;
    }
    // Advance to the first surface met, drop the speed into it, slide on with what is left.
    Vec3 offset;
    for (int pass = 0; pass < kMaxContactPasses && move.SqrLength() > 1e-16f; ++pass) {
        float first = 1;
        Vec3 normal;
        bool hit = false;
        for (auto [s, o] : _contacts) {
            Shape mine = _colliders[s].shape.Translated(offset);
            const Shape& other = _colliders[o].shape;
            auto sweep = Sweep(mine, move, other);
            if (!sweep || sweep->exit <= 0 || sweep->enter >= first) {
                continue;
            }
            Vec3 n = sweep->normal;
            if (sweep->enter <= 0) {
                // Already touching: only a move further in is stopped.
                if (auto p = Penetrate(mine, other)) {
                    n = p->normal;
                }
                if (Dot(move, n) >= 0) {
                    continue;
                }
            }
            first = std::max(sweep->enter, 0.0f);
            normal = n;
            hit = true;
        }
        if (!hit) {
            offset += move;
            break;
        }
        float t = std::max(0.0f, first - _settings.contactSkin / move.Length());
        offset += move * t;
        ApplyContact(velocity, normal);
        move = move * (1 - t);
        float into = Dot(move, normal);
        if (into < 0) {
            move -= normal * into;
        }
    }
    // Bodies that start a step inside static geometry (a bar rising into a resting piece)
    // are pushed out over a few steps rather than shot out at once.
    float maxPush = _settings.maxDepenetrationSpeed * dt;
    for (auto [s, o] : _contacts) {
        auto p = Penetrate(_colliders[s].shape.Translated(offset), _colliders[o].shape);
        if (p && p->depth > _settings.contactSkin) {
            offset += p->normal * std::min(p->depth, maxPush);
            ApplyContact(velocity, p->normal);
        }
    }
    return offset;
}

void PhysicsWorld::EndStep() {
    // Moving bodies the trigger pass skipped start their next path here too.
    for (std::uint32_t s : _dynamic) {
        _colliders[s].stepStartCenter = _colliders[s].shape.center;
    }
    for (const Moved& m : _moved) {
        ColliderSlot& slot = _colliders[m.slot];
        if (slot.collider && slot.id == m.id) {
            slot.stepStartCenter = slot.shape.center;
            slot.moved = false;
        }
    }
    _moved.clear();
}

}  // namespace engine
