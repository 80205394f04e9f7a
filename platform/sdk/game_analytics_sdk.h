#pragma once
// The game-analytics SDK as the game sees it: initialise (its keys live in its own settings),
// progression events with a status and a name, and design events with a number. Fire and
// forget. Backends provide it as `services.extra.Put<GameAnalyticsSdk>(...)`;
// GameAnalyticsSdkOf falls back to a WireGameAnalyticsSdk writing to the SDK event log.

#include <string>
#include <string_view>

#include "platform/sdk/sdk_event_log.h"

namespace engine {

class Engine;

enum class ProgressionStatus { Start, Complete };

std::string_view ProgressionStatusName(ProgressionStatus status);

class GameAnalyticsSdk {
  public:
    virtual ~GameAnalyticsSdk() = default;

    virtual void Initialize() = 0;
    virtual void ProgressionEvent(ProgressionStatus status, const std::string& progression) = 0;
    virtual void DesignEvent(const std::string& eventId, float value) = 0;
};

// Each call becomes one wire event {"sdk": "gameAnalytics", "event": ..., ...} in the log.
class WireGameAnalyticsSdk final : public GameAnalyticsSdk {
  public:
    explicit WireGameAnalyticsSdk(SdkEventLog& log) : _log(log) {}

    void Initialize() override;
    void ProgressionEvent(ProgressionStatus status, const std::string& progression) override;
    void DesignEvent(const std::string& eventId, float value) override;

  private:
    SdkEventLog& _log;
};

// The backend's game-analytics SDK, else a WireGameAnalyticsSdk on the engine's SDK event
// log, installed on first use. No file is touched until the first event.
GameAnalyticsSdk& GameAnalyticsSdkOf(Engine& engine);

}  // namespace engine
