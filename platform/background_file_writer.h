#pragma once
// Crash-safe file writes taken off the frame: Write() hands the bytes to a worker thread that
// writes them with WriteFileAtomically, so a frame never waits for the disk. Until a write is
// on disk, Pending() answers with its bytes, so readers see every write at once. Later writes
// to the same path replace earlier ones that have not started. The engine's instance drains
// its queue when the engine goes. Without threads (the web build) writes happen at once.

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

class Engine;

class BackgroundFileWriter {
  public:
    explicit BackgroundFileWriter(Engine&);
    BackgroundFileWriter();
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    void Write(const std::filesystem::path& path, std::string bytes);
    // The bytes of a write to `path` that is not on disk yet.
    std::optional<std::string> Pending(const std::filesystem::path& path) const;
    // Returns once every write handed over so far is on disk (or has failed and been logged).
    void Flush();
    // Drops the writes under `folder` that have not started and waits for the one under way,
    // so the folder can be removed without a file coming back.
    void Discard(const std::filesystem::path& folder);
    // Writes that failed since the start; each failure is also in the log.
    int failedWrites() const;

  private:
    struct Job {
        std::filesystem::path path;
        std::string bytes;
    };
    void Work();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Job> _queue;
    std::optional<Job> _writing;
    int _failed = 0;
    bool _stopping = false;
#ifndef __EMSCRIPTEN__
    std::thread _worker;
#endif
};

}  // namespace engine
