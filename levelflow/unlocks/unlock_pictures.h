#pragma once
// The unlock tables name their pictures; the screens' builders, which draw them, hand the
// controllers this look-up. An unknown name gives no picture.

#include <functional>
#include <memory>
#include <string>

namespace engine {
struct Sprite;
}

namespace BaseProject::UnlockScreenSystem {

using UnlockPictures = std::function<std::shared_ptr<const engine::Sprite>(const std::string&)>;

}  // namespace BaseProject::UnlockScreenSystem
