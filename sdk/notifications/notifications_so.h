#pragma once
// The authored series of local notifications ("Vorlan/Notifications"): each entry's title,
// text and delay, and a version that starts the series over when it changes.

#include <string>
#include <vector>

#include "platform/resources.h"

namespace NotificationVorlan::SavingSystem {

struct Notification {
    std::string title;
    std::string body;
    // Delay after scheduling; the three add up.
    int deliveryDay = 0;
    int deliveryHour = 0;
    int deliveryMinutes = 0;

    long long DelaySeconds() const;
};

struct NotificationsSO {
    static constexpr const char* kResourceName = "Vorlan/Notifications";
    int version = 0;
    std::vector<Notification> notifications;
};

// Delays must not be negative.
void ReadAsset(const engine::AssetReader& reader, Notification& out);
void ReadAsset(const engine::AssetReader& reader, NotificationsSO& out);

}  // namespace NotificationVorlan::SavingSystem
