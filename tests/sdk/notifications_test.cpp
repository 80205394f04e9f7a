// The authored series of local notifications is scheduled once per version of the series.
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/saves/records/notifications_data.h"
#include "foundation/saves/user_data_controller.h"
#include "sdk/notifications/notifications_manager.h"
#include "sdk_fixture.h"

namespace {

using Core::VN_DataControl_UserDataController;
using Notifications::Scripts::system::NotificationsManager;
using NotificationVorlan::SavingSystem::NotificationsData;

// Each test runs the manager against the fixture's recording device, then compares two results:
// what the device was asked to schedule and the record left in the save folder. Restart() replaces
// the device, so device->scheduled holds the current run's requests only, while the saved record
// carries over.
class NotificationsTest : public sdk_test::SdkFixture {
  protected:
    // The manager's first frame.
    void RunManager() {
        game->CreateObject("Notifications")->AddComponent<NotificationsManager>();
        game->RunFrames(1);
    }
    NotificationsData Stored() {
        return VN_DataControl_UserDataController::ReadData<NotificationsData>("");
    }
    // Reduces the recorded notifications to their customData in scheduling order, so that one
    // comparison checks which entries were scheduled, how many and in what order.
    std::vector<std::string> ScheduledData() const {
        std::vector<std::string> data;
        for (const auto& n : device->scheduled) {
            data.push_back(n.customData);
        }
        return data;
    }
    // A series of `count` entries, each due 1 day, 2 hours and 30 minutes after scheduling.
    void AuthorSeries(int version, int count) {
        std::filesystem::path resources = folder.path() / "resources";
        std::filesystem::create_directories(resources / "Vorlan");
        std::ofstream file(resources / "Vorlan" / "Notifications.json");
        file << R"({"version": )" << version << R"(, "notifications": [)";
        for (int i = 0; i < count; ++i) {
            file << (i ? "," : "") << R"({"title": "t)" << i << R"(", "body": "b)" << i
                 << R"(", "deliveryDay": 1, "deliveryHour": 2, "deliveryMinutes": 30})";
        }
        file << "]}";
        // Closed before the restart so that the buffered JSON is on disk when the new engine reads
        // it; the stream would otherwise be flushed at the end of the function, after Restart().
        file.close();
        // Must be set before Restart(), which copies it into the new engine's options.
        resourceDir = resources;
        Restart();
    }
};

TEST_F(NotificationsTest, TheGamesSeriesIsScheduledOnTheFirstRunOnly) {
    RunManager();
    EXPECT_EQ(device->initializations, 1);
    ASSERT_EQ(device->scheduled.size(), 3u);
    const long long day = 24 * 3600;
    EXPECT_EQ(device->scheduled[0].delaySeconds, 1 * day);
    EXPECT_EQ(device->scheduled[1].delaySeconds, 3 * day);
    EXPECT_EQ(device->scheduled[2].delaySeconds, 7 * day);
    // customData numbers the entries from 0, so the third carries 2, while the stored index
    // becomes 3: the position at which a later run would go on.
    EXPECT_EQ(device->scheduled[2].customData, "Notification Number 2");
    EXPECT_EQ(device->scheduled[0].smallIcon, "icon_0");
    EXPECT_EQ(device->scheduled[0].largeIcon, "icon_1");
    EXPECT_FALSE(device->scheduled[0].title.empty());
    EXPECT_EQ(Stored().version, 1);
    EXPECT_EQ(Stored().theIndexOfTheLastNotification, 3);

    // The saved record now holds version 1 and index 3, so the second run finds no entry left to
    // schedule.
    Restart();
    RunManager();
    EXPECT_EQ(device->initializations, 1);  // this run's device
    EXPECT_TRUE(device->scheduled.empty());
}

TEST_F(NotificationsTest, WhereTheStoredIndexStandsDecidesWhatIsScheduled) {
    struct Case {
        int storedVersion, storedIndex, entries;
        std::vector<std::string> scheduled;
        int indexAfter;
    };
    constexpr int kSeriesVersion = 4;
    const Case cases[] = {
        // grown from 3 to 5 under the same version: only the new ones
        {4, 3, 5, {"Notification Number 3", "Notification Number 4"}, 5},
        // past the end: nothing, and the index is stored again unchanged
        {4, 7, 3, {}, 7},
        // a new version starts over
        {3, 2, 2, {"Notification Number 0", "Notification Number 1"}, 2},
        // a negative index (never written by the game) starts over too, reading nothing
        // before the list
        {4, -4, 2, {"Notification Number 0", "Notification Number 1"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.storedVersion << "/" << c.storedIndex);
        // This restarts the game, so each case begins with an empty device. The record has to be
        // saved after it and before RunManager(), whose first frame acts on the stored values.
        AuthorSeries(kSeriesVersion, c.entries);
        NotificationsData stored;
        stored.version = c.storedVersion;
        stored.theIndexOfTheLastNotification = c.storedIndex;
        VN_DataControl_UserDataController::SaveData(stored, "");
        RunManager();
        EXPECT_EQ(ScheduledData(), c.scheduled);
        EXPECT_EQ(Stored().theIndexOfTheLastNotification, c.indexAfter);
        EXPECT_EQ(Stored().version, kSeriesVersion);
    }
}

TEST_F(NotificationsTest, DelaysAddDaysHoursAndMinutes) {
    AuthorSeries(1, 3);
    RunManager();
    ASSERT_EQ(device->scheduled.size(), 3u);
    // 24 + 2 + 0.5 = 26.5 hours, or 95400 seconds. The third entry has the same delay as the
    // others would, since delays count from scheduling and not from the previous notification.
    EXPECT_EQ(device->scheduled[2].delaySeconds, static_cast<long long>(26.5 * 3600));
    EXPECT_EQ(device->scheduled[2].customData, "Notification Number 2");
}

}  // namespace
