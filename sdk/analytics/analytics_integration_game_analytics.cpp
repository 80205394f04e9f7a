/*
 * Translates level starts, level ends and completion times into calls on the game-analytics
 * service, holding no state beyond the service reference.
 */
#include "sdk/analytics/analytics_integration_game_analytics.h"

#include "sdk/analytics/design_event_names.h"

namespace BaseProject::SDK {

namespace {
std::string LevelName(int level) {
    return "Level " + std::to_string(level);
}
}  // namespace

VN_Analytics_Integration_GameAnalytics::VN_Analytics_Integration_GameAnalytics(
    engine::GameAnalyticsSdk& sdk)
    : _sdk(sdk) {
    // Initialising in the constructor means no report can go through this object before the
    // service has been started.
    _sdk.Initialize();
}

void VN_Analytics_Integration_GameAnalytics::StartLevel(int CurrentLevel) {
    _sdk.ProgressionEvent(engine::ProgressionStatus::Start, LevelName(CurrentLevel));
}

void VN_Analytics_Integration_GameAnalytics::EndLevel(int CurrentLevel) {
    _sdk.ProgressionEvent(engine::ProgressionStatus::Complete, LevelName(CurrentLevel));
}

void VN_Analytics_Integration_GameAnalytics::SetDesignEvent(DesignEventType type,
                                                            const std::string& name, float value) {
    if (type != DesignEventType::TimeToComplete) {
        return;
    }
    // The manager's EndLevel passes the level number as the name: level 12 finished after 34.5
    // seconds is sent as "TimeToComplete:12" with the value 34.5.
    _sdk.DesignEvent(std::string(DesignEventTypeName(type)) + ":" + name, value);
}

}  // namespace BaseProject::SDK
