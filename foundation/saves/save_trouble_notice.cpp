/*
 * Asks ProblemNow() once at Start and then on a countdown, and carries the answer over to the
 * label and the object switched with it.
 */
#include "foundation/saves/save_trouble_notice.h"

#include "foundation/saves/save_utility.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace Core {

void SaveTroubleNotice::Start() {
    Ask();
}

void SaveTroubleNotice::Update() {
    // Unscaled time keeps the countdown running while game time is stopped.
    _untilNextAsk -= engine::Engine::Current().clock().unscaledDeltaTime;
    if (_untilNextAsk <= 0) {
        Ask();
    }
}

void SaveTroubleNotice::Ask() {
    _untilNextAsk = kAskEverySeconds;
    engine::Text* text = label.get();
    if (!text) {
        return;
    }
    std::optional<std::string> problem = VN_SavingSystem_SaveUtility::ProblemNow();
    // With no problem the old text stays; only the object is switched off.
    if (problem && text->text() != *problem) {
        text->set_text(*problem);
    }
    engine::GameObject* switched = shown ? shown.get() : text->gameObject();
    if (switched->activeSelf() != problem.has_value()) {
        switched->SetActive(problem.has_value());
    }
}

}  // namespace Core
