#pragma once
// The device's local notifications as the game sees them: initialise (which also cancels
// what earlier runs left pending), whether the app was opened from a notification, and
// scheduling one. Backends provide it as `services.extra.Put<LocalNotifications>(...)`;
// LocalNotificationsOf falls back to a NotificationsFile in the persistent data folder, since
// no desktop or browser build delivers them.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;

// The file's name in the persistent data folder.
inline constexpr const char* kNotificationsFileName = "notifications.json";

struct LocalNotification {
    std::string title;
    std::string text;
    // From the moment it is scheduled.
    std::int64_t delaySeconds = 0;
    std::string smallIcon;
    std::string largeIcon;
    std::string customData;
    bool operator==(const LocalNotification&) const = default;
};

class LocalNotifications {
  public:
    virtual ~LocalNotifications() = default;
    virtual void Initialize() = 0;
    // The custom data of the notification the app was opened from, else empty.
    virtual std::string AppOpenedFromNotification() = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
};

// Keeps what was asked of it; the recording backend of tests.
class RecordingLocalNotifications final : public LocalNotifications {
  public:
    void Initialize() override {
        ++initializations;
        pending.clear();
    }
    std::string AppOpenedFromNotification() override { return openedFrom; }
    void Schedule(const LocalNotification& notification) override {
        pending.push_back(notification);
        scheduled.push_back(notification);
    }
    int initializations = 0;
    std::string openedFrom;
    // Everything scheduled in this run, and what is still pending since the last Initialize.
    std::vector<LocalNotification> scheduled;
    std::vector<LocalNotification> pending;
};

// The pending notifications as a JSON file: {"pending": [{title, text, delaySeconds,
// dueAtUnixSeconds, smallIcon, largeIcon, customData}, ...]}. Initialize empties the list;
// each Schedule appends one and writes the whole file through `write`.
class NotificationsFile final : public LocalNotifications {
  public:
    using Writer = std::function<void(const std::filesystem::path&, std::string bytes)>;
    using Clock = std::function<std::int64_t()>;  // seconds since the Unix epoch

    NotificationsFile(std::filesystem::path file, Writer write, Clock now);
    void Initialize() override;
    std::string AppOpenedFromNotification() override { return {}; }
    void Schedule(const LocalNotification& notification) override;

  private:
    void Write();

    std::filesystem::path _file;
    Writer _write;
    Clock _now;
    std::vector<std::pair<LocalNotification, std::int64_t>> _pending;  // with its due time
};

// The backend's service, else a NotificationsFile on kNotificationsFileName in the engine's
// persistent data folder, written by the engine's background file writer.
LocalNotifications& LocalNotificationsOf(Engine& engine);

}  // namespace engine
