#pragma once
// A fresh folder under the system's temporary directory, removed with everything in it when
// the test ends; tests that write files (saves, preferences, assets) point the engine at one.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace testing_support {

class ScratchFolder {
  public:
    ScratchFolder() {
        static std::atomic<int> next{0};
        _path = std::filesystem::temp_directory_path() /
                ("morvane-test-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

    // Writes `text` to the relative path, creating folders as needed.
    void Write(const std::filesystem::path& relative, std::string_view text) const {
        std::filesystem::path file = _path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

  private:
    std::filesystem::path _path;
};

}  // namespace testing_support
