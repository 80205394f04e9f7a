/*
 * Compares the saved record with the authored series, hands the entries not yet scheduled to the
 * device, and saves the new position. Start runs the steps in order and ends in AddNotifications,
 * which calls AddNotification for each remaining entry. The stored index is the position of the
 * next entry to schedule, not of the last one done.
 */
#include "sdk/notifications/notifications_manager.h"

#include "foundation/saves/records/notifications_data.h"
#include "foundation/saves/user_data_controller.h"
#include "platform/debug.h"
#include "platform/engine.h"
#include "platform/sdk/local_notifications.h"

namespace Notifications::Scripts::system {

using ::Core::VN_DataControl_UserDataController;
using NotificationVorlan::SavingSystem::Notification;
using NotificationVorlan::SavingSystem::NotificationsData;
using NotificationVorlan::SavingSystem::NotificationsSO;

void NotificationsManager::Start() {
    engine::LocalNotifications& device = engine::LocalNotificationsOf(engine());
    // Has to come before AddNotifications: initialising cancels pending notifications, so done
    // later it would drop the ones just scheduled.
    device.Initialize();
    device.AppOpenedFromNotification();
    AddNotifications();
}

void NotificationsManager::AddNotifications() {
    const auto& series = engine().resources().Load<NotificationsSO>(NotificationsSO::kResourceName);
    auto record = VN_DataControl_UserDataController::ReadData<NotificationsData>("");
    // An index saved under another version says nothing about this list, so it counts as 0. With
    // equal versions, a stored 3 and five entries, entries 3 and 4 are scheduled and 5 is saved.
    int start = record.version == series.version ? record.theIndexOfTheLastNotification : 0;
    if (start < 0) {
        // Never written by the game: a damaged record. Scheduling from the top is the safe way.
        Debug::LogWarning("NOTIFICATIONS: [NotificationsData] stored index " +
                          std::to_string(start) + " is negative; scheduling from the first entry");
        start = 0;
    }
    record.version = series.version;
    int count = static_cast<int>(series.notifications.size());
    int index = start;
    for (; index < count; ++index) {
        AddNotification(series.notifications[static_cast<std::size_t>(index)], index);
    }
    // When nothing was left to schedule, this is the starting index unchanged.
    record.theIndexOfTheLastNotification = index;
    VN_DataControl_UserDataController::SaveData(record, "");
}

void NotificationsManager::AddNotification(const Notification& notificationDescription,
                                           int notificationsIndex) {
    engine::LocalNotification notification;
    notification.title = notificationDescription.title;
    notification.text = notificationDescription.body;
    notification.delaySeconds = notificationDescription.DelaySeconds();
    notification.smallIcon = kSmallIcon;
    notification.largeIcon = kLargeIcon;
    notification.customData = "Notification Number " + std::to_string(notificationsIndex);
    engine::LocalNotificationsOf(engine()).Schedule(notification);
}

}  // namespace Notifications::Scripts::system
