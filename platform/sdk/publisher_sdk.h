#pragma once
// The publisher's SDK as the game sees it: set-up, game-progression reports (mission
// started, mission complete, level up, each with a parameter map), custom analytics events,
// and the publisher's request to pause or resume the game's music. Every report is fire and
// forget. Backends provide it as `services.extra.Put<PublisherSdk>(...)`; PublisherSdkOf falls
// back to a WirePublisherSdk writing to the engine's SDK event log.

#include <string>
#include <string_view>

#include "platform/callback_list.h"
#include "platform/sdk/sdk_event_log.h"
#include "platform/sdk/sdk_parameters.h"

namespace engine {

class Engine;

// Where a custom event goes; the game only uses the publisher's app analytics.
enum class PublisherEventTarget { AppAnalytics };

std::string_view PublisherEventTargetName(PublisherEventTarget target);

class PublisherSdk {
  public:
    virtual ~PublisherSdk() = default;

    virtual void SetUp() = 0;
    virtual void MissionStarted(int missionId, const SdkParameters& parameters) = 0;
    virtual void MissionComplete(const SdkParameters& parameters) = 0;
    virtual void LevelUp(int level, const SdkParameters& parameters) = 0;
    virtual void CustomEvent(PublisherEventTarget target, const std::string& eventName,
                             const SdkParameters& parameters, bool timed, bool internal) = 0;

    // Raised by the publisher: true asks the game to pause its music, false to resume it.
    // Listeners that are scene components are skipped once destroyed.
    CallbackList<bool> pauseGameMusic;
};

// Each call becomes one wire event {"sdk": "publisher", "event": ..., ...} in the log.
class WirePublisherSdk final : public PublisherSdk {
  public:
    explicit WirePublisherSdk(SdkEventLog& log) : _log(log) {}

    void SetUp() override;
    void MissionStarted(int missionId, const SdkParameters& parameters) override;
    void MissionComplete(const SdkParameters& parameters) override;
    void LevelUp(int level, const SdkParameters& parameters) override;
    void CustomEvent(PublisherEventTarget target, const std::string& eventName,
                     const SdkParameters& parameters, bool timed, bool internal) override;

  private:
    SdkEventLog& _log;
};

// The backend's publisher SDK, else a WirePublisherSdk on SdkEventLogOf(engine), installed on
// first use. No file is touched until the first report.
PublisherSdk& PublisherSdkOf(Engine& engine);

}  // namespace engine
