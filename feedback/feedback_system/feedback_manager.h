#pragma once
// Plays feedbacks by id. Feedback components in any loaded scene register here while they are
// enabled; code asks for an id and every registered feedback with it plays, or one of them at
// a given place. It lives in the loader scene and survives core changes; every play walks a
// copy of the list, so feedbacks that come or go while playing do not disturb it.

#include <string>
#include <string_view>
#include <vector>

#include "feedback/feedback_system/feedback_base.h"
#include "foundation/singleton.h"

namespace engine {
class Transform;
}

namespace Core::FeedbackSystem {

class VN_FeedbackSystem_FeedBackManager
    : public VN_Patterns_SingletonMono<VN_FeedbackSystem_FeedBackManager>,
      public VN_EventSystem_IEventSubscriber {
  public:
    static constexpr std::string_view kFullTypeName =
        "Core.FeedbackSystem.VN_FeedbackSystem_FeedBackManager";

    // Appends (twice if asked twice); Unsubscribe removes the first occurrence.
    void Subscribe(VN_FeedbackSystem_FeedbackBase* feedBack);
    void Unsubscribe(VN_FeedbackSystem_FeedbackBase* feedBack);

    // Play() on every registered feedback with this exact id, in registration order.
    void PlayFeedback(const std::string& feedbackType);
    // The same, limited to feedbacks of kind T.
    template <class T>
    void PlayFeedback(const std::string& feedbackType);
    // Play(text) on every registered feedback of kind T with this id.
    template <class T>
    void PlayFeedback(const std::string& feedbackType, const std::string& text);
    // One matching feedback, picked uniformly, moved to the transform's world position and
    // rotation, then played; nothing when none matches.
    void PlayFeedback(const std::string& feedbackType, const engine::Transform& newTrans);

    // Registered feedbacks, in order (destroyed ones read as empty).
    const std::vector<engine::Ref<VN_FeedbackSystem_FeedbackBase>>& feedbacks() const {
        return _feedbacks;
    }

    void SetUpInstance() override;
    void SubscribeEvents() override {}
    void UnsubscribeEvents() override {}

  private:
    template <class Action>
    void ForEachWithId(const std::string& feedbackType, Action&& action) const;

    std::vector<engine::Ref<VN_FeedbackSystem_FeedbackBase>> _feedbacks;
    std::vector<engine::Ref<VN_FeedbackSystem_FeedbackBase>> _Samefeedbacks;
};

template <class Action>
void VN_FeedbackSystem_FeedBackManager::ForEachWithId(const std::string& feedbackType,
                                                      Action&& action) const {
    std::vector<engine::Ref<VN_FeedbackSystem_FeedbackBase>> walk = _feedbacks;
    for (const auto& feedback : walk) {
        if (VN_FeedbackSystem_FeedbackBase* f = feedback.get();
            f && f->feedbackId == feedbackType) {
            action(*f);
        }
    }
}

template <class T>
void VN_FeedbackSystem_FeedBackManager::PlayFeedback(const std::string& feedbackType) {
    ForEachWithId(feedbackType, [](VN_FeedbackSystem_FeedbackBase& f) {
        if (auto* typed = dynamic_cast<T*>(&f)) {
            typed->Play();
        }
    });
}

template <class T>
void VN_FeedbackSystem_FeedBackManager::PlayFeedback(const std::string& feedbackType,
                                                     const std::string& text) {
    ForEachWithId(feedbackType, [&text](VN_FeedbackSystem_FeedbackBase& f) {
        if (auto* typed = dynamic_cast<T*>(&f)) {
            typed->Play(text);
        }
    });
}

}  // namespace Core::FeedbackSystem
