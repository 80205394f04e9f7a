/*
 * Declares a save record of two integers, both zero when fresh, and hands them to a reading or
 * filling visitor in declaration order.
 */
#pragma once
// Where the local-notification series stands.

#include "foundation/saves/records/save_data.h"

namespace NotificationVorlan::SavingSystem {

class NotificationsData : public ::Core::SaveRecord<NotificationsData> {
  public:
    static constexpr std::string_view kFullTypeName =
        "NotificationVorlan.SavingSystem.NotificationsData";
    std::int32_t version = 0;
    std::int32_t theIndexOfTheLastNotification = 0;

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v) {
        // The visitor sees the quoted name, so a member can be renamed as long as the string
        // stays.
        v.Field("version", self.version);
        v.Field("theIndexOfTheLastNotification", self.theIndexOfTheLastNotification);
    }
    bool operator==(const NotificationsData&) const = default;
};

}  // namespace NotificationVorlan::SavingSystem
