#pragma once
// The store's button pictures drawn by code: a couch, a decor set and a wall with floor, each in
// the colours of its tier ("Couch1".."Couch4", "Decor1".., "Walls1"..), a check mark for a
// complete line ("StoreFull"), and the coin, ad and lock marks.

#include <memory>
#include <string>

#include "platform/ui/sprite.h"

namespace content::store {

// The picture of that name (an unknown name draws an empty box); shared for equal names.
std::shared_ptr<const engine::Sprite> StoreIcon(const std::string& name);

}  // namespace content::store
