#pragma once
// Where the analytics services' calls end up as wire events (one JSON object per call): in
// memory for tests, or appended as JSON lines to a file of bounded size in the persistent data
// folder. Nothing goes over the network.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

// The file's name in the persistent data folder; `morvane analytics report` reads it.
inline constexpr const char* kAnalyticsEventsFileName = "analytics_events.jsonl";

class SdkEventLog {
  public:
    virtual ~SdkEventLog() = default;
    virtual void Append(const nlohmann::ordered_json& event) = 0;
};

// Keeps every event in order; the recording backend of tests.
class RecordingSdkEventLog final : public SdkEventLog {
  public:
    void Append(const nlohmann::ordered_json& event) override { events.push_back(event); }
    std::vector<nlohmann::ordered_json> events;
};

// Appends each event as one line. The file holds at most maxBytes: when a line would pass
// that, the oldest lines are dropped until a quarter of the room is free again, so a long run
// keeps its latest events and the file is not rewritten short at every line. The file is read
// once, at the first event, and written whole through `write` (crash-safe, off the frame).
class JsonLinesEventLog final : public SdkEventLog {
  public:
    using Writer = std::function<void(const std::filesystem::path&, std::string bytes)>;
    static constexpr std::size_t kDefaultMaxBytes = 512 * 1024;

    JsonLinesEventLog(std::filesystem::path file, std::size_t maxBytes, Writer write);
    void Append(const nlohmann::ordered_json& event) override;
    const std::filesystem::path& file() const { return _file; }

  private:
    void DropOldestLines();

    std::filesystem::path _file;
    std::size_t _maxBytes;
    Writer _write;
    std::optional<std::string> _content;  // read at the first event
};

// The backend's log, else a JsonLinesEventLog on kAnalyticsEventsFileName in the engine's
// persistent data folder, written by the engine's background file writer.
SdkEventLog& SdkEventLogOf(Engine& engine);

// A log that passes each event on to SdkEventLogOf(engine) when it comes, so an SDK wired to
// it touches no file before its first report. One per engine, kept in its services.
SdkEventLog& DeferredSdkEventLogOf(Engine& engine);

}  // namespace engine
