/*
 * Fills the notification series and its entries from the asset, refusing negative delay parts, and
 * adds an entry's days, hours and minutes up into seconds.
 */
#include "sdk/notifications/notifications_so.h"

namespace NotificationVorlan::SavingSystem {

namespace {
int NotNegative(const engine::AssetReader& reader, std::string_view key) {
    int value = reader.Int(key);
    if (value < 0) {
        reader.Fail(key, "must be 0 or more");
    }
    return value;
}
}  // namespace

long long Notification::DelaySeconds() const {
    // The LL factors keep the sum in long long, so a large day count does not overflow int. For 1
    // day, 2 hours and 30 minutes: 26 hours, 1590 minutes, 95400 seconds.
    return ((deliveryDay * 24LL + deliveryHour) * 60LL + deliveryMinutes) * 60LL;
}

void ReadAsset(const engine::AssetReader& reader, Notification& out) {
    out.title = reader.String("title");
    out.body = reader.String("body");
    out.deliveryDay = NotNegative(reader, "deliveryDay");
    out.deliveryHour = NotNegative(reader, "deliveryHour");
    out.deliveryMinutes = NotNegative(reader, "deliveryMinutes");
}

void ReadAsset(const engine::AssetReader& reader, NotificationsSO& out) {
    out.version = reader.Int("version");
    out.notifications = reader.ReadList<Notification>("notifications");
}

}  // namespace NotificationVorlan::SavingSystem
