#pragma once
// Switches the knife's look between a knife, a razor and a cleaver: one of three scene
// objects is shown at a time.
#include <cstdint>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/render/renderer.h"

namespace Game::Morvane::Knife {

enum class KnifeType : std::int32_t { Knife = 0, Razor = 1, Cleaver = 2 };

class KnifeGfxSelector : public engine::Component {
  public:
    // A renderer on the knife that is never shown.
    engine::Ref<engine::Renderer> exactKnifeRenderer;
    engine::Ref<engine::GameObject> knifeGfx;
    engine::Ref<engine::GameObject> razorGfx;
    engine::Ref<engine::GameObject> cleaverGfx;
    // The look shown.
    KnifeType knifeTypeType = KnifeType::Knife;

    // Shows the look of `type`, unless it is the one shown already.
    void SetGfx(KnifeType type);
    // Hides the three looks, then shows the one of knifeTypeType; a value outside the three
    // throws std::out_of_range with every look hidden.
    void KnifeOpener();

    void Awake() override;

  private:
    void HideLooks();
};

}  // namespace Game::Morvane::Knife
