/*
 * Keeps the list of registered feedbacks and plays those whose id matches. Feedbacks add and
 * remove themselves through SubscribeEvents and UnsubscribeEvents. A play by id alone reaches all
 * matches, while a play with a transform collects them first, then moves and plays just one.
 */
#include "feedback/feedback_system/feedback_manager.h"

#include <algorithm>

#include "platform/transform.h"

namespace Core::FeedbackSystem {

void VN_FeedbackSystem_FeedbackBase::SubscribeEvents() {
    VN_FeedbackSystem_FeedBackManager::Instance()->Subscribe(this);
}

void VN_FeedbackSystem_FeedbackBase::UnsubscribeEvents() {
    // A manager already gone (the run ending) has nothing to forget; never make one for it.
    if (!VN_FeedbackSystem_FeedBackManager::IsNull()) {
        VN_FeedbackSystem_FeedBackManager::Instance()->Unsubscribe(this);
    }
}

void VN_FeedbackSystem_FeedBackManager::SetUpInstance() {
    dontDestroyOnLoad = true;
}

void VN_FeedbackSystem_FeedBackManager::Subscribe(VN_FeedbackSystem_FeedbackBase* feedBack) {
    // A feedback listed twice plays twice for one request and counts as two candidates in a placed
    // pick.
    _feedbacks.emplace_back(feedBack);
}

void VN_FeedbackSystem_FeedBackManager::Unsubscribe(VN_FeedbackSystem_FeedbackBase* feedBack) {
    auto it = std::find_if(_feedbacks.begin(), _feedbacks.end(),
                           [feedBack](const auto& f) { return f == feedBack; });
    if (it != _feedbacks.end()) {
        _feedbacks.erase(it);
    }
}

void VN_FeedbackSystem_FeedBackManager::PlayFeedback(const std::string& feedbackType) {
    ForEachWithId(feedbackType, [](VN_FeedbackSystem_FeedbackBase& f) { f.Play(); });
}

void VN_FeedbackSystem_FeedBackManager::PlayFeedback(const std::string& feedbackType,
                                                     const engine::Transform& newTrans) {
    // The list is a member and still holds the last call's matches, which would otherwise join
    // this pick.
    _Samefeedbacks.clear();
    ForEachWithId(feedbackType,
                  [this](VN_FeedbackSystem_FeedbackBase& f) { _Samefeedbacks.emplace_back(&f); });
    if (_Samefeedbacks.empty()) {
        return;
    }
    int pick = engine().random().Range(0, static_cast<int>(_Samefeedbacks.size()));
    // Only live feedbacks were collected and none has played since, so the pointer needs no check.
    VN_FeedbackSystem_FeedbackBase* chosen = _Samefeedbacks[static_cast<std::size_t>(pick)].get();
    // Placed before Play so that the burst starts at the new spot. Parent and scale stay as they
    // were, and the feedback is not moved back afterwards.
    chosen->transform()->set_position(newTrans.position());
    chosen->transform()->set_rotation(newTrans.rotation());
    chosen->Play();
}

}  // namespace Core::FeedbackSystem
