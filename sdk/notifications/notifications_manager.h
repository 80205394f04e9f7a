#pragma once
// Schedules the authored series of local notifications, each entry once: the save record
// remembers how far down the list it got, and a new version of the series starts it over.
// On its first frame it initialises the device's notifications (which cancels what is still
// pending from earlier runs), asks whether the app was opened from one, then schedules.

#include <string_view>

#include "platform/component.h"
#include "sdk/notifications/notifications_so.h"

namespace Notifications::Scripts::system {

class NotificationsManager : public engine::Component {
  public:
    static constexpr std::string_view kSmallIcon = "icon_0";
    static constexpr std::string_view kLargeIcon = "icon_1";

    // Schedules the entries from where the record stands to the end, then saves the record.
    void AddNotifications();
    // Schedules one entry; its custom data is "Notification Number <index>".
    void AddNotification(
        const NotificationVorlan::SavingSystem::Notification& notificationDescription,
        int notificationsIndex);

    void Start() override;
};

}  // namespace Notifications::Scripts::system
