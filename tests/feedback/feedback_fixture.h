/*
 * Sets up what the feedback tests share: an engine over a temporary data folder, helpers that
 * place feedbacks in it, and a fixed frame length for stepping it. Derived tests make their
 * objects through these helpers, call the manager or the static helper, and read back counts,
 * texts or haptics.
 */
#pragma once
// A headless game (haptics recorded) with the feedback helper's run state fresh, and a
// feedback kind that counts its plays.

#include <memory>
#include <string>
#include <vector>

#include "feedback/feedback_system/feedback_base.h"
#include "feedback/feedback_system/feedback_helper.h"
#include "foundation/saves/main_user_data_saver.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/backends/headless/headless_haptics.h"
#include "platform/engine.h"
#include "support/temp_folder.h"

namespace feedback_test {

constexpr float kFrame = 1.0f / 60.0f;

class CountingFeedback : public Core::FeedbackSystem::VN_FeedbackSystem_FeedbackBase {
  public:
    void Play() override { ++plays; }
    void Play(const std::string& text) override { texts.push_back(text); }
    int plays = 0;
    std::vector<std::string> texts;
};

class FeedbackFixture : public ::testing::Test {
  protected:
    FeedbackFixture() {
        engine::EngineOptions options;
        options.dataDir = folder.path();
        game = std::make_unique<engine::Engine>(options, engine::headless::MakeServices());
        Core::VN_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists();
        // The helper keeps its state in statics, which would otherwise carry over from one test to
        // the next.
        BaseProject::Core::FeedbackSystem::VN_FeedbackSystem_FeedbackHelper::ResetForRun();
    }

    template <class T = CountingFeedback>
    T* Feedback(const std::string& id, engine::Transform* parent = nullptr) {
        engine::GameObject* object = game->CreateObject("Feedback " + id, parent);
        auto* feedback = object->AddComponent<T>();
        // The id is filled in after AddComponent, so it is not yet set while the component is
        // being added.
        feedback->feedbackId = id;
        return feedback;
    }

    void Frames(int count) { game->RunFrames(count, kFrame); }

    // The cast relies on the constructor having built the engine with the headless services.
    const engine::headless::HeadlessHaptics& haptics() const {
        return *dynamic_cast<engine::headless::HeadlessHaptics*>(
            game->services().extra.Find<engine::Haptics>());
    }

    // Declared before the engine, so the folder is destroyed after the engine that uses it.
    test_support::TempFolder folder;
    std::unique_ptr<engine::Engine> game;
};

}  // namespace feedback_test
