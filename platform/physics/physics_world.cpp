#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <typeinfo>

#include "platform/engine.h"
#include "platform/physics/narrow_phase.h"

namespace engine {

namespace {
template <class T>
std::uint32_t Allocate(std::vector<T>& slots, std::vector<std::uint32_t>& free) {
    if (!free.empty()) {
        std::uint32_t slot = free.back();
        free.pop_back();
        return slot;
    }
    slots.emplace_back();
    return static_cast<std::uint32_t>(slots.size() - 1);
}

// Whether the ray passes through the box (or starts in it) within maxDistance.
bool RayMeetsBox(const Ray& ray, const Aabb& box, float maxDistance) {
    float enter = 0, exit = maxDistance;
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float dir[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float lo[3] = {box.min.x, box.min.y, box.min.z};
    const float hi[3] = {box.max.x, box.max.y, box.max.z};
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(dir[i]) < 1e-12f) {
            if (origin[i] < lo[i] || origin[i] > hi[i]) {
                return false;
            }
            continue;
        }
        float t0 = (lo[i] - origin[i]) / dir[i], t1 = (hi[i] - origin[i]) / dir[i];
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) {
            return false;
        }
    }
    return true;
}
}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : _engine(engine) {
    std::fill(std::begin(_layerCollides), std::end(_layerCollides), 0xFFFFFFFFu);
    // Room for the cutting table's couple of thousand pieces from the start: a table that
    // grows while a slice switches on moves every slot it holds in that one frame. The room
    // is only address space until slots are taken.
    _colliders.reserve(kSlotsReserved);
    _freeColliders.reserve(kSlotsReserved);
    _bodies.reserve(kSlotsReserved);
    _freeBodies.reserve(kSlotsReserved);
    for (SpatialGrid* grid : {&_solids, &_triggers, &_asleep}) {
        grid->Reserve(kSlotsReserved);
    }
    _moved.reserve(kSlotsReserved);
    _dynamic.reserve(kSlotsReserved);
    _awake.reserve(kSlotsReserved);
    _hook = _engine.AddFrameHook(FrameStage::FixedStep,
                                 [this] { Step(_engine.clock().fixedDeltaTime); });
}

PhysicsWorld::~PhysicsWorld() {
    _engine.RemoveFrameHook(_hook);
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        return;
    }
    auto set = [ignore](std::uint32_t& row, int bit) {
        row = ignore ? row & ~(1u << bit) : row | (1u << bit);
    };
    set(_layerCollides[layerA], layerB);
    set(_layerCollides[layerB], layerA);
    _allLayersCollide = std::all_of(std::begin(_layerCollides), std::end(_layerCollides),
                                    [](std::uint32_t row) { return row == 0xFFFFFFFFu; });
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        return false;
    }
    return (_layerCollides[layerA] & (1u << layerB)) == 0;
}

bool PhysicsWorld::LayersCollide(const ColliderSlot& a, const ColliderSlot& b) const {
    if (_allLayersCollide) {
        return true;
    }
    return (_layerCollides[a.layer] & (1u << b.layer)) != 0;
}

bool PhysicsWorld::IsDynamicBody(int body) const {
    return body >= 0 && !_bodies[body].kinematic;
}

bool PhysicsWorld::IsSolid(const ColliderSlot& slot) const {
    return !slot.trigger && !IsDynamicBody(slot.body);
}

// --- colliders ---

void PhysicsWorld::Register(Collider& collider) {
    if (collider._slot >= 0) {
        return;
    }
    std::uint32_t s = Allocate(_colliders, _freeColliders);
    ColliderSlot& slot = _colliders[s];
    // A slot taken again keeps its partner list's room: pooled slices switch on by the
    // hundred, and each allocation there is a hitch.
    std::vector<Partner> partners = std::move(slot.partners);
    partners.clear();
    slot = ColliderSlot{};
    slot.partners = std::move(partners);
    slot.collider = &collider;
    slot.transform = collider.transform();
    slot.id = _nextId++;
    slot.trigger = collider._isTrigger;
    slot.layer = collider.gameObject()->layer();
    collider._slot = static_cast<int>(s);
    _engine.transformWatch().Watch(*slot.transform, s);
    RebuildFresh(s);
    slot.stepStartCenter = slot.shape.center;
    slot.body = FindBody(collider);
    if (slot.body >= 0) {
        _bodies[slot.body].colliders.push_back(s);
    }
    ++_colliderCount;
    FileNew(s);
    MarkMoved(s);
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider._slot < 0) {
        return;
    }
    auto s = static_cast<std::uint32_t>(collider._slot);
    ColliderSlot& slot = _colliders[s];
    bool wasSolid = IsSolid(slot);
    Aabb box = slot.box;
    std::uint32_t layers = LayersMet(slot);
    DropPartners(s);
    LeaveDynamic(s);
    LeaveGrid(s);
    if (slot.body >= 0) {
        _bodies[slot.body].colliders.erase(s);
    }
    _engine.transformWatch().Unwatch(*slot.transform, s);
    slot.collider = nullptr;
    slot.moved = false;
    slot.partners.clear();
    collider._slot = -1;
    _freeColliders.push_back(s);
    --_colliderCount;
    if (wasSolid) {
        WakeSleepersNear(box, layers);
    }
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    auto s = static_cast<std::uint32_t>(collider._slot);
    ColliderSlot& slot = _colliders[s];
    Aabb before = slot.box;
    if (slot.trigger != collider._isTrigger) {
        LeaveGrid(s);  // triggers are filed apart
        slot.trigger = collider._isTrigger;
    }
    RebuildFresh(s);
    Refile(s);
    MarkMoved(s);
    // The collider may have stopped holding something up.
    WakeSleepersNear(before, LayersMet(slot));
}

void PhysicsWorld::ColliderLayerChanged(Collider& collider) {
    auto s = static_cast<std::uint32_t>(collider._slot);
    ColliderSlot& slot = _colliders[s];
    slot.layer = collider.gameObject()->layer();
    SpatialGrid& grid = GridOf(slot);
    if (grid.Contains(s)) {
        grid.SetLayer(s, slot.layer);
    }
}

Rigidbody* PhysicsWorld::BodyOf(const Collider& collider) const {
    int body = _colliders[static_cast<std::size_t>(collider._slot)].body;
    return body >= 0 ? _bodies[body].body : nullptr;
}

Aabb PhysicsWorld::BoundsOf(const Collider& collider) const {
    return _colliders[static_cast<std::size_t>(collider._slot)].box;
}

namespace {
// GetComponent<Rigidbody>() without a cast through each component's bases: the class is
// final, so one type comparison tells. Pooled pieces coming back ask this by the hundred.
static_assert(std::is_final_v<Rigidbody>);
Rigidbody* FirstBodyOf(const GameObject& object) {
    for (const auto& c : object.components()) {
        Component& component = *c;
        if (typeid(component) == typeid(Rigidbody) && !component.IsDestroyRequested()) {
            return static_cast<Rigidbody*>(&component);
        }
    }
    return nullptr;
}
}  // namespace

int PhysicsWorld::FindBody(const Collider& collider) const {
    for (const GameObject* o = collider.gameObject(); o; o = o->parent()) {
        // Most ancestors carry no registered body: their components need not be looked at.
        if (!_bodyObjects.Contains(o)) {
            continue;
        }
        if (Rigidbody* body = FirstBodyOf(*o); body && body->_slot >= 0) {
            return body->_slot;
        }
    }
    return -1;
}

void PhysicsWorld::RebuildShape(std::uint32_t s, const Pose& pose) {
    ColliderSlot& slot = _colliders[s];
    slot.pose = pose;
    slot.shape = slot.collider->ShapeAt(pose);
    slot.boxExtents = slot.shape.BoundsExtents();
    slot.box = Aabb::FromCenterExtents(slot.shape.center, slot.boxExtents);
    SpatialGrid& grid = GridOf(slot);
    if (grid.Contains(s)) {
        grid.Move(s, slot.box);
    }
}

void PhysicsWorld::MoveShape(std::uint32_t s, const Pose& pose) {
    ColliderSlot& slot = _colliders[s];
    slot.pose = pose;
    slot.shape.center = slot.collider->CenterAt(pose);
    slot.box = Aabb::FromCenterExtents(slot.shape.center, slot.boxExtents);
    SpatialGrid& grid = GridOf(slot);
    if (grid.Contains(s)) {
        grid.Move(s, slot.box);
    }
}

void PhysicsWorld::RebuildFresh(std::uint32_t s) {
    const Transform& t = *_colliders[s].transform;
    const Transform* parent = t.parent();
    // As PoseCache::Fresh(t), with the parent's pose remembered.
    RebuildShape(s, parent ? _parentPoses.Of(*parent).Child(t.localPosition(), t.localRotation(),
                                                            t.localScale())
                           : PoseCache::Local(t));
    // The pass's parent poses may be older than what was just read. The shape is right as it
    // is, so it need not be read again before its transform or a parent's is next set.
    _colliders[s].resync = true;
}

void PhysicsWorld::LeaveGrid(std::uint32_t s) {
    ColliderSlot& slot = _colliders[s];
    if (slot.filed != Filed::None) {
        Grid(slot.filed).Remove(s);
        slot.filed = Filed::None;
    }
}

void PhysicsWorld::MarkMoved(std::uint32_t s) {
    ColliderSlot& slot = _colliders[s];
    if (!slot.moved) {
        slot.moved = true;
        _moved.push_back({s, slot.id});
    }
}

void PhysicsWorld::LeaveDynamic(std::uint32_t s) {
    ColliderSlot& slot = _colliders[s];
    if (slot.dynamicIndex < 0) {
        return;
    }
    std::uint32_t last = _dynamic.back();
    _dynamic[static_cast<std::size_t>(slot.dynamicIndex)] = last;
    _colliders[last].dynamicIndex = slot.dynamicIndex;
    _dynamic.pop_back();
    slot.dynamicIndex = -1;
}

void PhysicsWorld::Refile(std::uint32_t s) {
    ColliderSlot& slot = _colliders[s];
    if (IsAwake(slot.body)) {
        if (slot.dynamicIndex < 0) {
            LeaveGrid(s);
            slot.dynamicIndex = static_cast<int>(_dynamic.size());
            _dynamic.push_back(s);
        }
        return;
    }
    LeaveDynamic(s);
    // A body that changed mode or fell asleep moves from one grid to another.
    Filed grid = GridFor(slot);
    if (slot.filed != grid) {
        LeaveGrid(s);
        Grid(grid).Insert(s, slot.box, slot.layer);
        slot.filed = grid;
    }
}

void PhysicsWorld::FileNew(std::uint32_t s) {
    ColliderSlot& slot = _colliders[s];
    if (IsAwake(slot.body)) {
        slot.dynamicIndex = static_cast<int>(_dynamic.size());
        _dynamic.push_back(s);
        return;
    }
    slot.filed = GridFor(slot);
    Grid(slot.filed).Insert(s, slot.box, slot.layer);
}

void PhysicsWorld::Reattach(std::uint32_t s) {
    AttachTo(s, FindBody(*_colliders[s].collider));
}

void PhysicsWorld::AttachTo(std::uint32_t s, int body) {
    ColliderSlot& slot = _colliders[s];
    if (body == slot.body) {
        return;
    }
    bool wasSolid = IsSolid(slot);
    if (slot.body >= 0) {
        _bodies[slot.body].colliders.erase(s);
    }
    slot.body = body;
    if (body >= 0) {
        _bodies[body].colliders.push_back(s);
    }
    Refile(s);
    MarkMoved(s);
    if (wasSolid && !IsSolid(slot)) {
        WakeSleepersNear(slot.box, LayersMet(slot));
    }
}

void PhysicsWorld::AttachBelow(const GameObject& root, int body) {
    // The registered colliders are the ones the transform watch knows below the object: no
    // walk over every component asking each whether it is a collider (pooled pieces come back
    // by the hundred, each body after its collider).
    std::vector<std::uint32_t>& slots = _below;
    slots.clear();
    _engine.transformWatch().CollectWatchedBelow(*root.transform(), slots);
    for (std::uint32_t s : slots) {
        if (const Collider* collider = _colliders[s].collider) {
            AttachTo(s, NearestBodyBelow(*collider, root, body));
        }
    }
}

int PhysicsWorld::NearestBodyBelow(const Collider& collider, const GameObject& root,
                                   int body) const {
    for (const GameObject* o = collider.gameObject(); o != &root; o = o->parent()) {
        if (!_bodyObjects.Contains(o)) {
            continue;
        }
        if (Rigidbody* nearer = FirstBodyOf(*o); nearer && nearer->_slot >= 0) {
            return nearer->_slot;
        }
    }
    return body;
}

void PhysicsWorld::DropPartners(std::uint32_t s) {
    ColliderSlot& slot = _colliders[s];
    for (const Partner& p : slot.partners) {
        auto& theirs = _colliders[p.slot].partners;
        std::erase_if(theirs, [&](const Partner& q) { return q.slot == s && q.id == slot.id; });
    }
    slot.partners.clear();
}

// --- bodies ---

void PhysicsWorld::Register(Rigidbody& body) {
    if (body._slot >= 0) {
        return;
    }
    std::uint32_t b = Allocate(_bodies, _freeBodies);
    _bodies[b].Reset(&body, body.transform(), body._isKinematic);
    body._slot = static_cast<int>(b);
    _bodyObjects.Add(body.gameObject());
    ++_bodyCount;
    if (!body._isKinematic) {
        _bodies[b].awakeIndex = static_cast<int>(_awake.size());
        _awake.push_back(b);
    }
    // A collider's search for its body stops at this object only if this is the body the
    // search takes there; below another one nothing changes.
    GameObject& object = *body.gameObject();
    if (FirstBodyOf(object) == &body) {
        AttachBelow(object, static_cast<int>(b));
    }
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body._slot < 0) {
        return;
    }
    int b = body._slot;
    if (IsAwake(b)) {
        SleepBody(b);
    }
    // Walked from a copy: reattaching may file colliders with another body. The slot keeps
    // its list's room for the next body.
    const SlotList& colliders = _bodies[b].colliders;
    _detaching.assign(colliders.begin(), colliders.end());
    // A move the watch was not told of is told now, while the transform is known.
    if (_bodies[b].movedUnlisted) {
        _engine.transformWatch().Touch(*_bodies[b].transform);
    }
    _bodies[b].Reset(nullptr, nullptr, false);
    body._slot = -1;
    _bodyObjects.Remove(body.gameObject());
    for (std::uint32_t s : _detaching) {
        _colliders[s].body = -1;
        Reattach(s);
        Refile(s);
        MarkMoved(s);
    }
    _freeBodies.push_back(static_cast<std::uint32_t>(b));
    --_bodyCount;
}

void PhysicsWorld::BodyModeChanged(Rigidbody& body) {
    int b = body._slot;
    _bodies[b].kinematic = body._isKinematic;
    if (body._isKinematic) {
        if (IsAwake(b)) {
            SleepBody(b);
        }
        for (std::uint32_t s : _bodies[b].colliders) {
            Refile(s);
            MarkMoved(s);
        }
        return;
    }
    // The body no longer holds up what rests on it.
    for (std::uint32_t s : _bodies[b].colliders) {
        WakeSleepersNear(_colliders[s].box, LayersMet(_colliders[s]));
    }
    WakeBody(b);
}

void PhysicsWorld::WakeUp(Rigidbody& body) {
    if (!body._isKinematic) {
        WakeBody(body._slot);
    }
}

void PhysicsWorld::Sleep(Rigidbody& body) {
    if (IsAwake(body._slot)) {
        SleepBody(body._slot);
    }
}

bool PhysicsWorld::IsSleeping(const Rigidbody& body) const {
    return !body._isKinematic && !IsAwake(body._slot);
}

void PhysicsWorld::WakeBody(int b) {
    BodySlot& body = _bodies[b];
    if (body.awakeIndex >= 0 || body.kinematic) {
        return;
    }
    body.awakeIndex = static_cast<int>(_awake.size());
    body.stillTime = 0;
    _awake.push_back(static_cast<std::uint32_t>(b));
    for (std::uint32_t s : body.colliders) {
        Refile(s);
        MarkMoved(s);
    }
}

void PhysicsWorld::SleepBody(int b) {
    BodySlot& body = _bodies[b];
    int index = body.awakeIndex;
    std::uint32_t last = _awake.back();
    _awake[static_cast<std::size_t>(index)] = last;
    _bodies[last].awakeIndex = index;
    _awake.pop_back();
    body.awakeIndex = -1;
    body.stillTime = 0;
    if (!body.body->_isKinematic) {
        body.body->_velocity = {};
    }
    for (std::uint32_t s : body.colliders) {
        // Rebuilt from the transform exactly as the next step will read it, so the body
        // does not seem to have been moved and wake again.
        RebuildFresh(s);
        Refile(s);
        MarkMoved(s);
    }
}

void PhysicsWorld::WakeSleepersNear(const Aabb& box, std::uint32_t layers) {
    std::vector<int>& sleepers = _sleepersNear;
    sleepers.clear();
    // Only solid colliders rest on anything, and only on what their layers meet.
    _asleep.Query(box.Expanded(4 * _settings.contactSkin), layers, [&](std::uint32_t s) {
        int body = _colliders[s].body;
        if (IsDynamicBody(body) && !IsAwake(body)) {
            sleepers.push_back(body);
        }
    });
    for (int body : sleepers) {
        WakeBody(body);
    }
}

// --- queries ---

void PhysicsWorld::Collect(const Shape& query, LayerMask mask, QueryTriggers triggers,
                           std::vector<Collider*>& out) {
    out.clear();
    std::vector<std::uint32_t>& found = _found;
    found.clear();
    Aabb box = query.Bounds();
    auto consider = [&](std::uint32_t s) {
        const ColliderSlot& slot = _colliders[s];
        if ((triggers == QueryTriggers::Ignore && slot.trigger) ||
            !mask.Contains(slot.collider->gameObject()->layer()) ||
            slot.collider->IsDestroyRequested()) {
            return;
        }
        if (Overlaps(query, slot.shape)) {
            found.push_back(s);
        }
    };
    _solids.Query(box, consider);
    _asleep.Query(box, consider);
    if (triggers == QueryTriggers::Collide) {
        _triggers.Query(box, consider);
    }
    for (std::uint32_t s : _dynamic) {
        if (_colliders[s].box.Overlaps(box)) {
            consider(s);
        }
    }
    std::sort(found.begin(), found.end(), [this](std::uint32_t a, std::uint32_t b) {
        return _colliders[a].id < _colliders[b].id;
    });
    for (std::uint32_t s : found) {
        out.push_back(_colliders[s].collider);
    }
}

void PhysicsWorld::OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation, LayerMask mask,
                              QueryTriggers triggers, std::vector<Collider*>& out) {
    Collect(Shape::Box(center, orientation.Normalized(), halfExtents), mask, triggers, out);
}

void PhysicsWorld::OverlapSphere(Vec3 center, float radius, LayerMask mask, QueryTriggers triggers,
                                 std::vector<Collider*>& out) {
    Collect(Shape::Sphere(center, radius), mask, triggers, out);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                                QueryTriggers triggers) {
    // Every collider is tried: ray-casts are rare here, a box test discards most cheaply.
    std::optional<RaycastHit> best;
    float limit = maxDistance;
    for (const ColliderSlot& slot : _colliders) {
        if (!slot.collider || (triggers == QueryTriggers::Ignore && slot.trigger) ||
            !mask.Contains(slot.collider->gameObject()->layer()) ||
            slot.collider->IsDestroyRequested()) {
            continue;
        }
        if (!RayMeetsBox(ray, slot.box, limit)) {
            continue;
        }
        if (auto hit = engine::Raycast(slot.shape, ray, limit)) {
            limit = hit->distance;
            best =
                RaycastHit{slot.collider, ray.GetPoint(hit->distance), hit->normal, hit->distance};
        }
    }
    return best;
}

}  // namespace engine
