/*
 * Restarts a scale tween to full size whenever the component is enabled.
 */
#include "content/feedback/pop_in.h"

#include "platform/ease.h"
#include "platform/engine.h"
#include "platform/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"

namespace content::feedback {

void PopIn::OnEnable() {
    engine::Transform& t = *transform();
    // A pop still running would fight the new one over the scale, so the tweens on this transform
    // are ended before it is shrunk.
    engine().Subsystem<engine::TweenManager>().KillByTarget(&t);
    t.set_localScale({startScale, startScale, startScale});
    engine::TweenScale(t, 1, seconds).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

}  // namespace content::feedback
