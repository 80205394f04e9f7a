/*
 * Records scheduled notifications in a JSON file instead of delivering them. Initialize and
 * Schedule change the list in memory, and Write then passes the whole document to the injected
 * writer. LocalNotificationsOf supplies that writer and the clock when no backend has provided a
 * service.
 */
#include "platform/sdk/local_notifications.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "platform/background_file_writer.h"
#include "platform/engine.h"

namespace engine {

NotificationsFile::NotificationsFile(std::filesystem::path file, Writer write, Clock now)
    : _file(std::move(file)), _write(std::move(write)), _now(std::move(now)) {}

void NotificationsFile::Initialize() {
    // Earlier contents of the file are not read; writing the empty list replaces them.
    _pending.clear();
    Write();
}

void NotificationsFile::Schedule(const LocalNotification& notification) {
    // The due time is fixed here as an absolute time: a delay of 60 at clock 1000 is stored as
    // 1060. Entries stay listed after that time passes, until Initialize.
    _pending.emplace_back(notification, _now() + notification.delaySeconds);
    Write();
}

void NotificationsFile::Write() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& [notification, dueAt] : _pending) {
        list.push_back({{"title", notification.title},
                        {"text", notification.text},
                        {"delaySeconds", notification.delaySeconds},
                        {"dueAtUnixSeconds", dueAt},
                        {"smallIcon", notification.smallIcon},
                        {"largeIcon", notification.largeIcon},
                        {"customData", notification.customData}});
    }
    nlohmann::ordered_json document = {{"pending", std::move(list)}};
    // With the replace handler, invalid UTF-8 in a text becomes the replacement character, where
    // the default handler would throw.
    _write(_file,
           document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
}

LocalNotifications& LocalNotificationsOf(Engine& engine) {
    TypeKeyedSet& services = engine.services().extra;
    if (LocalNotifications* provided = services.Find<LocalNotifications>()) {
        return *provided;
    }
    // The engine is captured by reference, so it must outlive every use of this writer.
    auto write = [&engine](const std::filesystem::path& path, std::string bytes) {
        engine.Subsystem<BackgroundFileWriter>().Write(path, std::move(bytes));
    };
    auto now = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    return services.Put<LocalNotifications>(std::make_unique<NotificationsFile>(
        engine.persistentDataPath() / kNotificationsFileName, std::move(write), std::move(now)));
}

}  // namespace engine
