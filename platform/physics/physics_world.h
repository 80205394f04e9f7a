#pragma once
// The physics of one engine (engine.Subsystem<PhysicsWorld>()): the registry of enabled
// colliders and rigid bodies, grids over them, fixed steps that move dynamic bodies and report
// trigger overlaps, and overlap and ray queries. It steps from the engine's FixedStep hook on
// scaled game time.
//
// Each step:
// 1. Colliders whose transform, or a parent's, changed since the last step are placed anew, so
//    kinematic bodies moved by code or tweens are seen. The rest are not read: the engine's
//    TransformWatch tells which they are.
// 2. Awake dynamic bodies move under gravity, forces and drag; a sweep stops them on static
//    colliders (non-triggers with no body or a kinematic one), so they never tunnel, and they
//    slide with friction and fall asleep once still. Dynamic bodies pass through each other.
// 3. Overlaps between a trigger and another collider, at least one of them with a body (and
//    not both on the same body), on layers that collide, are compared with the last step's:
//    every component of both objects (and of a collider's body's object, when that is a
//    parent) hears OnTriggerEnter once per overlap that began.
//    Handlers may enable, disable, move or destroy anything; an object destroyed this frame
//    reports nothing more. Layer changes count from the next time either collider moves.
// Each collider's layer is kept beside it (its object tells of a change), so the grids skip
// whole levels of colliders on layers that a mover ignores.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/narrow_phase.h"
#include "platform/physics/object_counts.h"
#include "platform/physics/parent_pose_memo.h"
#include "platform/physics/pose_cache.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/slot_list.h"
#include "platform/physics/spatial_grid.h"

namespace engine {

class Engine;

enum class QueryTriggers { Collide, Ignore };

struct PhysicsSettings {
    Vec3 gravity{0, -9.81f, 0};
    // A dynamic body slower than this for sleepDelay seconds stops being simulated.
    float sleepSpeed = 0.05f;
    float sleepDelay = 0.25f;
    // Share of the pressing speed that a contact takes off the sliding speed.
    float friction = 0.6f;
    // Gap left between a body and what stopped it, so the next step starts clear of it.
    float contactSkin = 1e-4f;
    // Bodies found inside static colliders are pushed out at most this fast (m/s).
    float maxDepenetrationSpeed = 3.0f;
};

class PhysicsWorld {
  public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- settings ---
    PhysicsSettings& settings() { return _settings; }
    Vec3 gravity() const { return _settings.gravity; }
    void set_gravity(Vec3 value) { _settings.gravity = value; }
    // Edge of the finest grid cells (0.2 m): about twice the common small collider is best.
    float cellSize() const { return _solids.cellSize(); }
    void set_cellSize(float value) {
        _solids.SetCellSize(value);
        _triggers.SetCellSize(value);
        _asleep.SetCellSize(value);
    }
    // Colliders on ignored layer pairs neither block each other nor report overlaps.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // --- stepping ---
    // One fixed step of `dt` game seconds; the FixedStep hook calls it.
    void Step(float dt);
    // Reads every transform now, so queries see colliders moved since the last step.
    void SyncTransforms();

    // --- queries: colliders as the last step (or their enabling) placed them ---
    // Colliders overlapping the box (half-size `halfExtents`, turned by `orientation`) whose
    // object's layer is in `mask`, in the order they were enabled. `out` is replaced.
    void OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation, LayerMask mask,
                    QueryTriggers triggers, std::vector<Collider*>& out);
    void OverlapSphere(Vec3 center, float radius, LayerMask mask, QueryTriggers triggers,
                       std::vector<Collider*>& out);
    // The nearest collider the ray enters within maxDistance.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                      QueryTriggers triggers);

    int colliderCount() const { return _colliderCount; }
    int bodyCount() const { return _bodyCount; }
    int awakeBodyCount() const { return static_cast<int>(_awake.size()); }

    // --- called by the components ---
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    // Size, centre or trigger flag changed.
    void ColliderChanged(Collider& collider);
    // Its object moved to another layer.
    void ColliderLayerChanged(Collider& collider);
    Rigidbody* BodyOf(const Collider& collider) const;
    Aabb BoundsOf(const Collider& collider) const;
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void BodyModeChanged(Rigidbody& body);
    void WakeUp(Rigidbody& body);
    void Sleep(Rigidbody& body);
    bool IsSleeping(const Rigidbody& body) const;

  private:
    struct Partner {
        std::uint32_t slot;
        std::uint32_t id;
    };
    // The grid a collider is filed in.
    enum class Filed : std::uint8_t { None, Solids, Triggers, Asleep };
    // Fields a pass reads for every collider come first, in one cache line.
    struct ColliderSlot {
        Collider* collider = nullptr;  // null: a free slot
        Transform* transform = nullptr;
        // The transform as the shape was last built: its version and parent (and pose below).
        const Transform* parent = nullptr;
        std::uint32_t version = 0;
        std::uint32_t id = 0;  // never reused, so stale references can be told apart
        int body = -1;
        int dynamicIndex = -1;  // place in _dynamic, or -1 when filed in a grid
        int layer = 0;          // the object's layer
        bool trigger = false;
        bool moved = false;  // listed in _moved
        bool resync = true;  // build from the transform when next read, whatever it says
        Filed filed = Filed::None;
        Aabb box;
        Vec3 boxExtents;  // of the shape as last built: carrying it keeps them
        Shape shape;
        Vec3 stepStartCenter;  // where the last step left the shape: the start of sweeps
        Pose pose;
        std::vector<Partner> partners;  // colliders it overlaps for trigger purposes
    };
    struct BodySlot {
        Rigidbody* body = nullptr;  // null: a free slot
        Transform* transform = nullptr;
        bool kinematic = false;  // mirrors the body's flag, read in the inner loops
        SlotList colliders;
        int awakeIndex = -1;  // place in _awake, or -1 when kinematic or asleep
        float stillTime = 0;
        bool movedUnlisted = false;  // listed in _movedUnlisted

        // As a new slot for the body, but the collider list keeps any room it took.
        void Reset(Rigidbody* owner, Transform* at, bool isKinematic) {
            body = owner;
            transform = at;
            kinematic = isKinematic;
            colliders.clear();
            awakeIndex = -1;
            stillTime = 0;
            movedUnlisted = false;
        }
    };
    struct Enter {
        Ref<Collider> a, b;
        std::uint32_t idA, idB;
    };
    struct Moved {
        std::uint32_t slot, id;
    };
    struct SlotPair {
        std::uint64_t key;  // both registration ids, the smaller first
        std::uint32_t a, b;
    };

    // registry (physics_world.cpp)
    int FindBody(const Collider& collider) const;
    // The nearest registered body at or above the collider, below `root`; `body` (the one on
    // root that a search reaching root stops at) when there is none.
    int NearestBodyBelow(const Collider& collider, const GameObject& root, int body) const;
    void Reattach(std::uint32_t slot);
    // Moves the collider to `body` (-1: none) if it is not with it already.
    void AttachTo(std::uint32_t slot, int body);
    // Reattaches the colliders at or below root, a body on which, `body`, just came.
    void AttachBelow(const GameObject& root, int body);
    // Files a slot just taken (in no grid, not moving) where its body's state puts it.
    void FileNew(std::uint32_t slot);
    // Files the collider where its body's state puts it: the awake list or the grid.
    void Refile(std::uint32_t slot);
    void LeaveDynamic(std::uint32_t slot);
    void RebuildShape(std::uint32_t slot, const Pose& pose);
    // As RebuildShape for a pose turned and scaled as the slot's own: only the centre moves.
    // The slot's shape must be current with its collider (the collider rebuilds it at once
    // when its size or centre changes).
    void MoveShape(std::uint32_t slot, const Pose& pose);
    // Rebuilds from the transform now, bypassing the pass's cached parent poses.
    void RebuildFresh(std::uint32_t slot);
    // The grid the collider belongs in while it is not moving.
    Filed GridFor(const ColliderSlot& slot) const {
        return slot.trigger               ? Filed::Triggers
               : IsDynamicBody(slot.body) ? Filed::Asleep
                                          : Filed::Solids;
    }
    SpatialGrid& Grid(Filed grid) {
        return grid == Filed::Triggers ? _triggers : grid == Filed::Asleep ? _asleep : _solids;
    }
    SpatialGrid& GridOf(const ColliderSlot& slot) { return Grid(GridFor(slot)); }
    void LeaveGrid(std::uint32_t slot);
    void MarkMoved(std::uint32_t slot);
    void DropPartners(std::uint32_t slot);
    bool IsDynamicBody(int body) const;
    bool IsAwake(int body) const { return body >= 0 && _bodies[body].awakeIndex >= 0; }
    bool IsSolid(const ColliderSlot& slot) const;
    bool LayersCollide(const ColliderSlot& a, const ColliderSlot& b) const;
    // The layers whose colliders may meet this one's.
    std::uint32_t LayersMet(const ColliderSlot& slot) const {
        return _allLayersCollide ? SpatialGrid::kAllLayers : _layerCollides[slot.layer];
    }
    void WakeBody(int body);
    void SleepBody(int body);
    // Wakes the dynamic bodies asleep within `box` on the given layers (a LayersMet mask).
    void WakeSleepersNear(const Aabb& box, std::uint32_t layers);
    void Collect(const Shape& query, LayerMask mask, QueryTriggers triggers,
                 std::vector<Collider*>& out);

    // stepping (world_step.cpp)
    // Rebuilds the slot's shape if its transform, or a parent's, moved; true if it did. The
    // caller decides whether the move needs looking at for triggers.
    bool SyncSlot(std::uint32_t slot);
    void SyncResting();
    void Integrate(float dt);
    void IntegrateBody(int body, float dt);
    Vec3 Resolve(const BodySlot& body, Vec3& velocity, float dt);
    void ApplyContact(Vec3& velocity, Vec3 normal) const;
    // Moves a body's transform by a world offset, without telling the transform watch.
    void Move(int body, Vec3 offset);
    // Tells the watch of the bodies moved since the last pass whose transforms hold, at or
    // below them, watches other than the body's own moving colliders (a child collider, or a
    // collider gone to sleep): only those could read anything from the move.
    void ListUnlistedMoves();
    void ListUnlistedMove(BodySlot& body);
    void EndStep();

    // triggers (world_triggers.cpp)
    bool MayTouch(const ColliderSlot& a, const ColliderSlot& b) const;
    bool Touching(const ColliderSlot& a, const ColliderSlot& b);
    // When one of the two is a turned box and the other an unturned one: the turned box's
    // axes, worked out once a step for all its pairs.
    const TurnedBoxAxes* TurnedAxesOf(const ColliderSlot& a, const ColliderSlot& b);
    bool HasPartner(const ColliderSlot& a, const ColliderSlot& b) const;
    void FindTriggerPairs();
    void Evaluate(std::uint32_t a, std::uint32_t b);
    void DispatchEnters();
    bool IsLive(const Collider* collider, std::uint32_t id) const;
    void Deliver(Collider& receiver, Collider& other, std::uint32_t receiverId,
                 std::uint32_t otherId);

    static constexpr std::size_t kSlotsReserved = 4096;

    Engine& _engine;
    int _hook = 0;
    PhysicsSettings _settings;
    std::uint32_t _layerCollides[32];
    bool _allLayersCollide = true;
    // Colliders at rest (no body, kinematic or asleep), triggers apart: most moving colliders
    // look only for triggers, and those are few. Sleeping dynamic bodies are filed apart too:
    // they hold nothing up, so falling bodies never need to look at them, however many lie
    // around.
    SpatialGrid _solids;
    SpatialGrid _triggers;
    SpatialGrid _asleep;
    PoseCache _poses;
    ParentPoseMemo _parentPoses;

    std::vector<ColliderSlot> _colliders;
    std::vector<std::uint32_t> _freeColliders;
    std::vector<BodySlot> _bodies;
    std::vector<std::uint32_t> _freeBodies;
    ObjectCounts _bodyObjects;            // the objects of registered bodies
    std::vector<std::uint32_t> _dynamic;  // collider slots of awake dynamic bodies
    std::vector<std::uint32_t> _awake;    // body slots of awake dynamic bodies
    std::vector<Moved> _moved;            // colliders to re-examine for trigger overlaps
    std::uint32_t _nextId = 1;
    int _colliderCount = 0;
    int _bodyCount = 0;

    // per-step scratch
    std::vector<std::uint32_t> _mayHaveMoved;  // resting slots to read this pass
    std::vector<int> _movedUnlisted;           // bodies moved without telling the watch
    std::vector<SlotPair> _pairs;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> _contacts;  // (own, static) slots
    std::vector<int> _sleepers;
    std::uint32_t _triggerLayers = 0;  // layers holding triggers, as the step began
    std::vector<int> _wakes;
    std::vector<std::uint32_t> _found;
    std::vector<std::uint32_t> _movingTriggers;  // triggers among _dynamic
    struct TurnedMover {
        std::uint32_t id;
        std::optional<TurnedBoxAxes> axes;
    };
    std::vector<TurnedMover> _turnedMovers;  // of the pairs being evaluated
    std::vector<Enter> _enters;
    std::vector<Enter> _dispatching;         // _enters being told
    std::vector<Ref<Component>> _listeners;  // of the overlap being told
    std::vector<std::uint32_t> _detaching;   // colliders of a body going away
    std::vector<int> _sleepersNear;
    std::vector<std::uint32_t> _below;  // collider slots under a body that came
};

}  // namespace engine
