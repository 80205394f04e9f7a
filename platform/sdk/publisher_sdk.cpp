/*
 * Writes publisher reports as JSON events to an SDK event log. Each report starts from Event, adds
 * its own fields, converts its parameter map with SdkParametersJson and appends the result. The
 * traffic goes one way: nothing here raises pauseGameMusic, so with this fallback a request must
 * come from elsewhere.
 */
#include "platform/sdk/publisher_sdk.h"

#include "platform/engine.h"

namespace engine {

namespace {

nlohmann::ordered_json Event(std::string_view name) {
    // An ordered_json keeps insertion order, so these two fields lead each event and the ones
    // added later follow in the order of assignment.
    return {{"sdk", "publisher"}, {"event", name}};
}

}  // namespace

std::string_view PublisherEventTargetName(PublisherEventTarget target) {
    switch (target) {
        case PublisherEventTarget::AppAnalytics:
            return "appAnalytics";
    }
    return "unknown";
}

void WirePublisherSdk::SetUp() {
    _log.Append(Event("setUp"));
}

void WirePublisherSdk::MissionStarted(int missionId, const SdkParameters& parameters) {
    nlohmann::ordered_json event = Event("missionStarted");
    event["missionId"] = missionId;
    event["parameters"] = SdkParametersJson(parameters);
    _log.Append(event);
}

void WirePublisherSdk::MissionComplete(const SdkParameters& parameters) {
    nlohmann::ordered_json event = Event("missionComplete");
    event["parameters"] = SdkParametersJson(parameters);
    _log.Append(event);
}

void WirePublisherSdk::LevelUp(int level, const SdkParameters& parameters) {
    nlohmann::ordered_json event = Event("levelUp");
    event["level"] = level;
    event["parameters"] = SdkParametersJson(parameters);
    _log.Append(event);
}

void WirePublisherSdk::CustomEvent(PublisherEventTarget target, const std::string& eventName,
                                   const SdkParameters& parameters, bool timed, bool internal) {
    nlohmann::ordered_json event = Event("custom");
    event["target"] = PublisherEventTargetName(target);
    event["name"] = eventName;
    event["parameters"] = SdkParametersJson(parameters);
    // Both flags are only recorded; no duration is measured here for a timed event.
    event["timed"] = timed;
    event["internal"] = internal;
    _log.Append(event);
}

PublisherSdk& PublisherSdkOf(Engine& engine) {
    TypeKeyedSet& services = engine.services().extra;
    // The lookup comes first so that a backend's SDK wins and a fallback from an earlier call is
    // reused, along with any listeners already added to its pauseGameMusic.
    if (PublisherSdk* provided = services.Find<PublisherSdk>()) {
        return *provided;
    }
    return services.Put<PublisherSdk>(
        std::make_unique<WirePublisherSdk>(DeferredSdkEventLogOf(engine)));
}

}  // namespace engine
