/*
 * Each event is serialised to one JSON line and added to an in-memory copy of the file, and that
 * whole copy goes to the writer after every append. The engine's log is looked up in its services
 * and made on first use, so a log put there earlier is the one returned. The deferred log holds
 * just the engine and repeats that lookup per event, which puts off the choice of log until an
 * event arrives.
 */
#include "platform/sdk/sdk_event_log.h"

#include "platform/background_file_writer.h"
#include "platform/engine.h"
#include "platform/file_io.h"

namespace engine {

namespace {

class DeferredSdkEventLog final : public SdkEventLog {
  public:
    explicit DeferredSdkEventLog(Engine& engine) : _engine(engine) {}
    void Append(const nlohmann::ordered_json& event) override {
        SdkEventLogOf(_engine).Append(event);
    }

  private:
    Engine& _engine;
};

}  // namespace

JsonLinesEventLog::JsonLinesEventLog(std::filesystem::path file, std::size_t maxBytes, Writer write)
    : _file(std::move(file)), _maxBytes(maxBytes), _write(std::move(write)) {}

void JsonLinesEventLog::Append(const nlohmann::ordered_json& event) {
    if (!_content) {
        // A file that cannot be read starts the log empty; from then on _content, not the file, is
        // what grows.
        _content = ReadWholeFile(_file).value_or("");
        // A line cut short by a crash stays on its own line, never glued to the next event.
        if (!_content->empty() && _content->back() != '\n') {
            _content->push_back('\n');
        }
    }
    // Invalid UTF-8 in a name becomes U+FFFD instead of an exception.
    _content->append(event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    _content->push_back('\n');
    if (_content->size() > _maxBytes) {
        DropOldestLines();
    }
    // The writer takes its bytes by value, so _content stays whole as the base of the next append.
    _write(_file, *_content);
}

void JsonLinesEventLog::DropOldestLines() {
    // With maxBytes 1000, keep is 750: ten lines of 101 bytes (1010) lose three, leaving 707. A
    // newest line longer than keep is dropped too, which empties the content.
    std::size_t keep = _maxBytes - _maxBytes / 4;
    std::size_t cut = 0;
    while (_content->size() - cut > keep) {
        std::size_t end = _content->find('\n', cut);
        if (end == std::string::npos) {
            cut = _content->size();
            break;
        }
        cut = end + 1;
    }
    _content->erase(0, cut);
}

SdkEventLog& SdkEventLogOf(Engine& engine) {
    TypeKeyedSet& services = engine.services().extra;
    if (SdkEventLog* provided = services.Find<SdkEventLog>()) {
        return *provided;
    }
    // The engine is captured by reference and must outlive the log; its writer is looked up at
    // each write.
    auto write = [&engine](const std::filesystem::path& path, std::string bytes) {
        engine.Subsystem<BackgroundFileWriter>().Write(path, std::move(bytes));
    };
    return services.Put<SdkEventLog>(
        std::make_unique<JsonLinesEventLog>(engine.persistentDataPath() / kAnalyticsEventsFileName,
                                            JsonLinesEventLog::kDefaultMaxBytes, std::move(write)));
}

SdkEventLog& DeferredSdkEventLogOf(Engine& engine) {
    TypeKeyedSet& services = engine.services().extra;
    if (DeferredSdkEventLog* made = services.Find<DeferredSdkEventLog>()) {
        return *made;
    }
    return services.Put<DeferredSdkEventLog>(std::make_unique<DeferredSdkEventLog>(engine));
}

}  // namespace engine
