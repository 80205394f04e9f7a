/*
 * Turns analytics calls into JSON events and appends them to an SDK event log. Each call starts
 * from Event, which sets the common fields, adds its own and hands the result to the log.
 * GameAnalyticsSdkOf chooses the implementation that receives the calls.
 */
#include "platform/sdk/game_analytics_sdk.h"

#include "platform/engine.h"

namespace engine {

namespace {
nlohmann::ordered_json Event(std::string_view name) {
    return {{"sdk", "gameAnalytics"}, {"event", name}};
}
}  // namespace

std::string_view ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
    }
    // Reached only by a value that is no named enumerator, such as a cast integer.
    return "Unknown";
}

void WireGameAnalyticsSdk::Initialize() {
    _log.Append(Event("initialize"));
}

void WireGameAnalyticsSdk::ProgressionEvent(ProgressionStatus status,
                                            const std::string& progression) {
    nlohmann::ordered_json event = Event("progression");
    event["status"] = ProgressionStatusName(status);
    event["progression"] = progression;
    _log.Append(event);
}

void WireGameAnalyticsSdk::DesignEvent(const std::string& eventId, float value) {
    nlohmann::ordered_json event = Event("design");
    event["eventId"] = eventId;
    event["value"] = value;
    _log.Append(event);
}

GameAnalyticsSdk& GameAnalyticsSdkOf(Engine& engine) {
    TypeKeyedSet& services = engine.services().extra;
    // A backend must Put its own SDK before the first call here; after that, the fallback
    // installed below is what Find returns.
    if (GameAnalyticsSdk* provided = services.Find<GameAnalyticsSdk>()) {
        return *provided;
    }
    return services.Put<GameAnalyticsSdk>(
        std::make_unique<WireGameAnalyticsSdk>(DeferredSdkEventLogOf(engine)));
}

}  // namespace engine
