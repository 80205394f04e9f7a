#pragma once
// Physics for game code: queries and settings of the running engine's physics world, and the
// components. Queries see colliders where the last physics step (or their enabling) put them.
#include <limits>
#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace engine {

class Physics {
  public:
    static Vec3 gravity();
    static void set_gravity(Vec3 value);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static void SyncTransforms();

    // Colliders overlapping the box, in the order they were enabled. halfExtents is half the
    // box's size; orientation turns it about its centre.
    static std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents,
                                             Quat orientation = Quat::Identity(),
                                             LayerMask mask = LayerMask::Everything(),
                                             QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius,
                                                LayerMask mask = LayerMask::Everything(),
                                                QueryTriggers triggers = QueryTriggers::Collide);
    static std::optional<RaycastHit> Raycast(
        const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
        LayerMask mask = LayerMask::Everything(), QueryTriggers triggers = QueryTriggers::Collide);
    // The distance along the ray to the plane, when the ray meets it in front of its origin.
    static std::optional<float> Raycast(const Plane& plane, const Ray& ray) {
        return plane.Raycast(ray);
    }

  private:
    static PhysicsWorld& World();
};

}  // namespace engine
