#pragma once
// A fresh temporary folder for a benchmark's engine to keep its saves in, removed when it goes.
// Declare it before the engine it serves, so the engine and its last saves are gone first.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/engine.h"

namespace bench_support {

class BenchFolder {
  public:
    explicit BenchFolder(const std::string& name)
        : _path(std::filesystem::temp_directory_path() /
                ("morvane-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_path);
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    // Engine options with this folder as the persistent data folder.
    engine::EngineOptions Options() const {
        engine::EngineOptions options;
        options.dataDir = _path;
        return options;
    }

  private:
    std::filesystem::path _path;
};

}  // namespace bench_support
