#include "cutting/pool/pool_returner.h"

#include "cutting/pool/mv_objects_pool.h"
#include "platform/game_object.h"

namespace PoolSystem {

void PoolReturner::OnDisable() {
    // A copy going away with its scene has nowhere to go back to.
    if (IsDestroyRequested() || MVObjectsPool::IsNull()) {
        return;
    }
    // Re-parenting now would reorder the children of a hierarchy that is being switched off.
    MVObjectsPool::Instance()->ReturnLater(gameObject());
}

}  // namespace PoolSystem
