/*
 * Runs the action once when the object starts, then again whenever unscaled time reaches
 * everySeconds, restarting the count from zero.
 */
#include "content/development/ui_gallery/gallery_replay.h"

#include "platform/engine.h"

namespace content::gallery {

void Replay::Start() {
    if (action) {
        action();
    }
}

void Replay::Update() {
    _waited += engine().clock().unscaledDeltaTime;
    if (_waited >= everySeconds && action) {
        _waited = 0;
        action();
    }
}

}  // namespace content::gallery
