#pragma once
// A running engine on a fresh, temporary save folder, reading the game's own resources;
// the save folder made as at start-up. Restart() ends the run and starts a new one on the same folder, as a player relaunching.
#include <memory>

#include <gtest/gtest.h>

#include "foundation/saves/main_user_data_saver.h"
#include "platform/engine.h"
#include "support/temp_folder.h"

namespace test_support {

class GameFixture : public ::testing::Test {
  protected:
    GameFixture() { Restart(); }
    void Restart() {
        game.reset();
        engine::EngineOptions options;
        options.dataDir = folder.path();
        game = std::make_unique<engine::Engine>(std::move(options));
        // As the game's start-up does before anything reads or saves.
        Core::VN_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists();
    }
    TempFolder folder;
    std::unique_ptr<engine::Engine> game;
};

}  // namespace test_support
