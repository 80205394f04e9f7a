/*
 * Writes the updater's mode into the tween manager's defaults at set-up and on each later
 * SetUpdateType call, and steps the tweens itself on each Update while that mode is Manual.
 */
#include "feedback/feedback_system/tween_updater.h"

#include "platform/tween/tween_manager.h"

void VN_TweenUpdater::SetUpdateType(engine::UpdateMode mode) {
    updateType = mode;
    engine().Subsystem<engine::TweenManager>().defaults().updateMode = updateType;
}

void VN_TweenUpdater::SetUpInstance() {
    dontDestroyOnLoad = true;
    SetUpdateType(updateType);
}

void VN_TweenUpdater::Update() {
    if (updateType == engine::UpdateMode::Manual) {
        const engine::Clock& clock = engine().clock();
        engine().Subsystem<engine::TweenManager>().ManualUpdate(clock.deltaTime,
                                                                clock.unscaledDeltaTime);
    }
}

void VN_TweenUpdater::OnDestroy() {
    // A duplicate skips this, so its removal leaves the mode set by the surviving instance in
    // place.
    if (!IsDuplicate() && updateType == engine::UpdateMode::Manual) {
        engine().Subsystem<engine::TweenManager>().defaults().updateMode =
            engine::UpdateMode::Normal;
    }
}
