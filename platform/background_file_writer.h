#pragma once
// Crash-safe file writes taken off the frame. Write() and WriteTogether() hand bytes to a
// worker thread, so a frame never waits for the disk; until they are on disk Pending() answers
// with them, so readers see every write at once.
//
// Coalescing: what is handed over within a second reaches the disk in one pass, at most one
// pass a second per writer (the first write after a quiet second goes at once). FlushNow()
// starts a pass at once; Flush() also waits for it. Each pass commits the files of one folder
// together (file_commit.h), so files handed over together are never split by a crash.
//
// Failures: files that could not be written stay pending, newer bytes replacing theirs, and
// are tried again after 1, 2, 4 ... up to 30 s, and once more when the writer goes. The log
// hears of the first failure, of the recovery (with the count of failed attempts) and of a
// failure still there at the end; health() tells the game meanwhile.
//
// Without threads (the web build) each write is committed at once, and failed files are
// tried again with the next write or flush.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_commit.h"

namespace engine {

class Engine;

class BackgroundFileWriter {
  public:
    struct Timing {
        std::chrono::milliseconds minInterval{1000};
        std::chrono::milliseconds firstRetry{1000};
        std::chrono::milliseconds maxRetry{30000};
    };
    // Whether writes are reaching the disk.
    struct Health {
        bool failing = false;
        std::filesystem::path path;  // failing: the first file that could not be written
        std::string error;           // failing: why ("open: No space left on device")
        int failedAttempts = 0;      // since the start
    };

    explicit BackgroundFileWriter(Engine&);
    BackgroundFileWriter();
    explicit BackgroundFileWriter(Timing timing);
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    void Write(const std::filesystem::path& path, std::string bytes);
    // Files of one folder that reach the disk together or not at all.
    void WriteTogether(std::vector<FileWrite> files);
    // The bytes of a write to `path` that is not on disk yet.
    std::optional<std::string> Pending(const std::filesystem::path& path) const;
    // Starts a pass now (quit, pause, a page hidden, a core change) without waiting for it.
    void FlushNow();
    // Returns once every write handed over so far is on disk or has failed once more.
    void Flush();
    // Drops the writes under `folder` that have not started and waits for the one under way,
    // so the folder can be removed without a file coming back.
    void Discard(const std::filesystem::path& folder);
    // For trials: every hand-over (one file, or the files handed over together) is committed on
    // its own before Write / WriteTogether returns, as the web build commits it, so a test sees
    // which files the game hands over together. Process-wide; off by default.
    static void SetCommitEachHandOver(bool on);
    // Failed attempts since the start (a pass that fails for one folder counts one).
    int failedWrites() const;
    Health health() const;

  private:
    using Clock = std::chrono::steady_clock;
    // Pending files by folder, then by path.
    using Files = std::map<std::filesystem::path, std::map<std::filesystem::path, std::string>>;

    void Add(std::vector<FileWrite> files);
    void Work();
    // Writes everything pending; called with the lock held, which it lets go meanwhile.
    void Pass(std::unique_lock<std::mutex>& lock);
    void NoteOutcome(const std::filesystem::path& first, const std::string& error);

    Timing _timing;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    Files _pending;
    Files _writing;
    Clock::time_point _dueAt{};
    std::chrono::milliseconds _backoff{0};
    bool _now = false;
    std::uint64_t _requested = 0;
    std::uint64_t _served = 0;
    Health _health;
    bool _stopping = false;
#ifndef __EMSCRIPTEN__
    std::thread _worker;
#endif
};

}  // namespace engine
