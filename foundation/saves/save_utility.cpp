#include "foundation/saves/save_utility.h"

#include "platform/engine.h"

namespace Core {

std::filesystem::path ApplicationDataPathProvider::Path() {
    return engine::Engine::Current().persistentDataPath() / FolderName;
}

std::filesystem::path VN_SavingSystem_SaveUtility::GetFilePath(const std::string& fileName) {
    return ApplicationDataPathProvider::Path() / (fileName + ".save");
}

}  // namespace Core
