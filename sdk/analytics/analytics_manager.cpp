/*
 * Fans each analytics event out to all integrations in list order and times the levels on the way.
 * StartLevel stores the clock and EndLevel turns it into a TimeToComplete design event, which
 * takes the same route as design events raised elsewhere. The integrations decide for themselves
 * what to send, so one call here may produce a report in one service and nothing in another.
 */
#include "sdk/analytics/analytics_manager.h"

#include <algorithm>

#include "foundation/events/analytics_events.h"
#include "platform/debug.h"
#include "platform/sdk/game_analytics_sdk.h"
#include "platform/sdk/publisher_sdk.h"
#include "sdk/analytics/analytics_integration_game_analytics.h"
#include "sdk/analytics/analytics_integration_pellora.h"
#include "sdk/analytics/publisher_links.h"

namespace BaseProject::SDK {

using namespace ::Core::Events;

void VN_Analytics_Manager::SetUpInstance() {
    SubscribeEvents();
    // Each call appends, so running set-up twice on one manager would double the reports. The
    // order of the two entries is the order in which they receive every event.
    integration.push_back(std::make_unique<VN_Analytics_Integration_GameAnalytics>(
        engine::GameAnalyticsSdkOf(engine())));
    integration.push_back(
        std::make_unique<VN_Analytics_Integration_Pellora>(engine::PublisherSdkOf(engine())));
}

void VN_Analytics_Manager::OnDisable() {
    UnsubscribeEvents();
}

void VN_Analytics_Manager::SubscribeEvents() {
    VN_Events_Analytics_StartLevel::Subscribe(this, &VN_Analytics_Manager::StartLevel);
    VN_Events_Analytics_EndLevel::Subscribe(this, &VN_Analytics_Manager::EndLevel);
    VN_Events_Analytics_LevelUp::Subscribe(this, &VN_Analytics_Manager::LevelUp);
    VN_Events_Analytics_SetDesignEvent::Subscribe(this, &VN_Analytics_Manager::SetDesignEvent);
}

void VN_Analytics_Manager::UnsubscribeEvents() {
    // Has to name the same four event and handler pairs as SubscribeEvents, or a disabled manager
    // would still be called.
    VN_Events_Analytics_StartLevel::Unsubscribe(this, &VN_Analytics_Manager::StartLevel);
    VN_Events_Analytics_EndLevel::Unsubscribe(this, &VN_Analytics_Manager::EndLevel);
    VN_Events_Analytics_LevelUp::Unsubscribe(this, &VN_Analytics_Manager::LevelUp);
    VN_Events_Analytics_SetDesignEvent::Unsubscribe(this, &VN_Analytics_Manager::SetDesignEvent);
}

void VN_Analytics_Manager::StartLevel(int CurrentLevel) {
    // A second start without an end in between overwrites the stamp, so the time then counts from
    // the latest start.
    timeStamp = engine().clock().time;
    setTimeStamp = true;
    for (auto& each : integration) {
        each->StartLevel(CurrentLevel);
    }
}

void VN_Analytics_Manager::EndLevel(int CurrentLevel) {
    // Clearing the flag lets a start be used once: an end without a start, or a repeated end,
    // reports no duration. Level 3 started at 12.0 and ended at 75.5 gives the name "3" and the
    // value 63.5, sent before the end itself.
    if (setTimeStamp) {
        setTimeStamp = false;
        SetDesignEvent(DesignEventType::TimeToComplete, std::to_string(CurrentLevel),
                       engine().clock().time - timeStamp);
    }
    for (auto& each : integration) {
        each->EndLevel(CurrentLevel);
    }
}

void VN_Analytics_Manager::LevelUp(int nextLevelIndex) {
    for (auto& each : integration) {
        each->LevelUp(nextLevelIndex);
    }
}

void VN_Analytics_Manager::SetDesignEvent(DesignEventType type, std::string name, float value) {
    for (auto& each : integration) {
        // The name is passed on without a move because the next integration in the loop needs it
        // too.
        each->SetDesignEvent(type, name, value);
    }
}

bool VN_Analytics_Manager::HasRateUs(int level) const {
    // Matches the level number exactly, and an empty list gives false for every level.
    return std::find(levelsOfRateUs.begin(), levelsOfRateUs.end(), level) != levelsOfRateUs.end();
}

bool VN_Analytics_Manager::RateUs() {
    // Only the trace line is produced here; the result is true in every case.
    DebugHelper::Log("lightblue", "VN:Sdk:Rate us");
    return true;
}

void VN_Analytics_Manager::PrivacyPolicyButtonClick() {
    engine().OpenURL(std::string(kPrivacyPolicyUrl));
}

void VN_Analytics_Manager::TermsOfUseButtonClick() {
    engine().OpenURL(std::string(kTermsOfUseUrl));
}

}  // namespace BaseProject::SDK
