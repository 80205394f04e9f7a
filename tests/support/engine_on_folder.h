#pragma once
// A game engine started on a save folder, as the game starts: the folder is made (and a
// commit a kill left half done is rolled forward or dropped) before anything reads it.

#include <filesystem>
#include <memory>

#include "foundation/saves/main_user_data_saver.h"
#include "platform/engine.h"

namespace test_support {

inline std::unique_ptr<engine::Engine> StartEngineOn(const std::filesystem::path& dataDir) {
    engine::EngineOptions options;
    options.dataDir = dataDir;
    auto game = std::make_unique<engine::Engine>(options);
    Core::VN_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists();
    return game;
}

}  // namespace test_support
