/*
 * Static front for game code: each call looks up the current engine's physics world and forwards
 * to it, keeping no state here.
 */
#include "platform/physics/physics.h"

#include "platform/engine.h"

namespace engine {

PhysicsWorld& Physics::World() {
    return Engine::Current().Subsystem<PhysicsWorld>();
}

Vec3 Physics::gravity() {
    return World().gravity();
}

void Physics::set_gravity(Vec3 value) {
    World().set_gravity(value);
}

// The world sets the pair both ways round and ignores layers outside 0 to 31.
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    World().IgnoreLayerCollision(layerA, layerB, ignore);
}

// A layer outside 0 to 31 gives false, as for a pair that collides.
bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return World().GetIgnoreLayerCollision(layerA, layerB);
}

void Physics::SyncTransforms() {
    World().SyncTransforms();
}

// The orientation need not be unit length: the world normalises it.
std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation,
                                           LayerMask mask, QueryTriggers triggers) {
    std::vector<Collider*> out;
    World().OverlapBox(center, halfExtents, orientation, mask, triggers, out);
    return out;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask,
                                              QueryTriggers triggers) {
    std::vector<Collider*> out;
    World().OverlapSphere(center, radius, mask, triggers, out);
    return out;
}

// Each hit shortens the limit for the colliders tried after it, which leaves the nearest.
std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                           QueryTriggers triggers) {
    return World().Raycast(ray, maxDistance, mask, triggers);
}

}  // namespace engine
