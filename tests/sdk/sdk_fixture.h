#pragma once
// A running game on a temporary save folder whose analytics services write their wire
// events into memory and whose notifications are recorded. Restart() relaunches on the
// same folder.

#include <memory>

#include <gtest/gtest.h>

#include "foundation/saves/main_user_data_saver.h"
#include "platform/engine.h"
#include "platform/sdk/local_notifications.h"
#include "platform/sdk/sdk_event_log.h"
#include "support/temp_folder.h"

namespace sdk_test {

class SdkFixture : public ::testing::Test {
  protected:
    SdkFixture() { Restart(); }
    void Restart() {
        game.reset();
        engine::EngineOptions options;
        options.dataDir = folder.path();
        if (!resourceDir.empty()) {
            options.resourceDir = resourceDir;
        }
        engine::EngineServices services;
        wire = &static_cast<engine::RecordingSdkEventLog&>(services.extra.Put<engine::SdkEventLog>(
            std::make_unique<engine::RecordingSdkEventLog>()));
        device = &static_cast<engine::RecordingLocalNotifications&>(
            services.extra.Put<engine::LocalNotifications>(
                std::make_unique<engine::RecordingLocalNotifications>()));
        game = std::make_unique<engine::Engine>(std::move(options), std::move(services));
        Core::VN_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists();
    }

    test_support::TempFolder folder;
    std::filesystem::path resourceDir;  // empty: the game's own
    std::unique_ptr<engine::Engine> game;
    engine::RecordingSdkEventLog* wire = nullptr;
    engine::RecordingLocalNotifications* device = nullptr;
};

}  // namespace sdk_test
