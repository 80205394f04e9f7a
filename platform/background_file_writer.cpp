/*
 * Gathers file contents in memory and commits them folder by folder, on a worker thread or, under
 * Emscripten, on the caller's. Add puts bytes into _pending; Pass moves them to _writing, commits
 * them with the mutex released, and returns the failed ones to _pending. NoteOutcome sets _dueAt,
 * the time before which Work starts no further pass unless _now is set or the writer stops. Flush
 * uses the counters _requested and _served to wait for a pass.
 */
#include "platform/background_file_writer.h"

#include <algorithm>
#include <atomic>

#include "platform/log.h"

namespace engine {

namespace {

bool IsUnder(const std::filesystem::path& path, const std::filesystem::path& folder) {
    auto [end, _] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

// Copies the bytes, because Pending may still read the originals during the commit and a failed
// pass puts them back.
std::vector<FileWrite> ToWrites(const std::map<std::filesystem::path, std::string>& files) {
    std::vector<FileWrite> writes;
    for (const auto& [path, bytes] : files) {
        writes.push_back({path, bytes});
    }
    return writes;
}

// Shared by all writers and read without their mutexes, hence atomic.
std::atomic<bool> commitEachHandOver{false};

}  // namespace

void BackgroundFileWriter::SetCommitEachHandOver(bool on) {
    commitEachHandOver = on;
}

BackgroundFileWriter::BackgroundFileWriter(Engine&) : BackgroundFileWriter(Timing{}) {}

BackgroundFileWriter::BackgroundFileWriter() : BackgroundFileWriter(Timing{}) {}

BackgroundFileWriter::BackgroundFileWriter(Timing timing) : _timing(timing) {
#ifndef __EMSCRIPTEN__
    // Started in the constructor's body, when every member the worker uses has been initialised.
    _worker = std::thread([this] { Work(); });
#endif
}

BackgroundFileWriter::~BackgroundFileWriter() {
#ifndef __EMSCRIPTEN__
    {
        std::lock_guard lock(_mutex);
        // Set under the mutex, so the worker cannot miss it between testing its condition and
        // going to sleep.
        _stopping = true;
    }
    _wake.notify_all();
    _worker.join();
#endif
}

void BackgroundFileWriter::Write(const std::filesystem::path& path, std::string bytes) {
    std::vector<FileWrite> files;
    files.push_back({path, std::move(bytes)});
    Add(std::move(files));
}

void BackgroundFileWriter::WriteTogether(std::vector<FileWrite> files) {
    Add(std::move(files));
}

void BackgroundFileWriter::Add(std::vector<FileWrite> files) {
    std::unique_lock lock(_mutex);
    for (FileWrite& file : files) {
        // A later write of the same path replaces the waiting one, so two quick saves of a file
        // cost one commit. The lock spans the whole loop, so no pass can take only part of a
        // group.
        _pending[file.path.parent_path()][file.path] = std::move(file.bytes);
    }
#ifdef __EMSCRIPTEN__
    // There is no worker here, so the caller writes at once, along with anything an earlier pass
    // failed to write.
    Pass(lock);
#else
    lock.unlock();
    _wake.notify_one();
    if (commitEachHandOver) {
        // Flush locks the mutex itself, so the lock must have been released by now.
        Flush();
    }
#endif
}

std::optional<std::string> BackgroundFileWriter::Pending(const std::filesystem::path& path) const {
    std::lock_guard lock(_mutex);
    // A pending write is newer than the one under way.
    for (const Files* files : {&_pending, &_writing}) {
        auto folder = files->find(path.parent_path());
        if (folder != files->end()) {
            auto file = folder->second.find(path);
            if (file != folder->second.end()) {
                return file->second;
            }
        }
    }
    return std::nullopt;
}

// Only wakes the worker and does not wait. With nothing pending the flag stays set, and the next
// write goes out without delay.
void BackgroundFileWriter::FlushNow() {
    {
        std::lock_guard lock(_mutex);
        _now = true;
    }
    _wake.notify_one();
}

void BackgroundFileWriter::Flush() {
    std::unique_lock lock(_mutex);
    if (_pending.empty() && _writing.empty()) {
        return;
    }
#ifdef __EMSCRIPTEN__
    Pass(lock);
#else
    _now = true;
    // A pass already under way may have missed the newest bytes. If it took ticket 4 and this call
    // draws 5, its end satisfies the wait only when nothing is left pending; otherwise the next
    // pass does. A failed pass counts as served too, so returning does not prove that the files
    // are on disk.
    std::uint64_t ticket = ++_requested;
    _wake.notify_one();
    _idle.wait(lock, [&] { return _served >= ticket; });
#endif
}

void BackgroundFileWriter::Discard(const std::filesystem::path& folder) {
    std::unique_lock lock(_mutex);
    std::erase_if(_pending, [&](const auto& entry) { return IsUnder(entry.first, folder); });
    // A commit under way cannot be called back, so this waits until Pass has emptied _writing of
    // the folder.
    _idle.wait(lock, [&] {
        return std::none_of(_writing.begin(), _writing.end(),
                            [&](const auto& entry) { return IsUnder(entry.first, folder); });
    });
    if (_health.failing && IsUnder(_health.path, folder)) {
        _health.failing = false;
    }
}

int BackgroundFileWriter::failedWrites() const {
    std::lock_guard lock(_mutex);
    return _health.failedAttempts;
}

BackgroundFileWriter::Health BackgroundFileWriter::health() const {
    std::lock_guard lock(_mutex);
    return _health;
}

void BackgroundFileWriter::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        auto due = [this] { return _now || Clock::now() >= _dueAt; };
        auto ready = [&] { return _stopping || (!_pending.empty() && due()); };
        // Without pending files there is no time to wait for, and with _now set the due time does
        // not matter.
        if (_pending.empty() || _now) {
            _wake.wait(lock, ready);
        } else {
            _wake.wait_until(lock, _dueAt, ready);
        }
        if (_stopping) {
            // Once more at the end, whatever the pause a failure asked for.
            Pass(lock);
            if (_health.failing) {
                log::Error("FILES: [" + _health.path.string() + "] could not be written at the " +
                           "end either (" + _health.error + "); its latest changes are lost");
            }
            return;
        }
        // Tested again because the timed wait can run out after Discard has emptied _pending.
        if (!_pending.empty() && due()) {
            Pass(lock);
        }
    }
}

// The caller holds the lock, and holds it again on return. In between it is open, so that slow
// disk work does not block Write or Pending; _writing must not change during that time.
void BackgroundFileWriter::Pass(std::unique_lock<std::mutex>& lock) {
    _writing = std::move(_pending);
    _pending.clear();
    _now = false;
    // Taken before unlocking: a flush requested during the commit may be about bytes this pass
    // does not have.
    std::uint64_t ticket = _requested;
    std::vector<std::pair<std::filesystem::path, std::string>> failures;
    lock.unlock();
    for (const auto& [folder, files] : _writing) {
        std::string error = CommitFiles(ToWrites(files));
        if (!error.empty()) {
            failures.emplace_back(folder, std::move(error));
        }
    }
    lock.lock();
    std::filesystem::path firstFailed;
    for (const auto& [folder, error] : failures) {
        // Newer bytes handed over meanwhile win; the rest is kept for the next try.
        auto& kept = _pending[folder];
        // If a and b fail and a new a arrived meanwhile, the new a stays and only the old b comes
        // back.
        for (auto& [path, bytes] : _writing[folder]) {
            kept.try_emplace(path, std::move(bytes));
        }
        if (firstFailed.empty()) {
            firstFailed = _writing[folder].begin()->first;
        }
    }
    _writing.clear();
    NoteOutcome(firstFailed, failures.empty() ? std::string() : failures.front().second);
    // With nothing left pending, later tickets are served too; the worker would otherwise sleep
    // while their callers wait for another pass.
    _served = _pending.empty() ? _requested : ticket;
    // Flush and Discard wait here on different conditions, so all of them must be woken.
    _idle.notify_all();
}

void BackgroundFileWriter::NoteOutcome(const std::filesystem::path& first,
                                       const std::string& error) {
    if (error.empty()) {
        if (_health.failing) {
            log::Info("FILES: [" + _health.path.parent_path().string() + "] written again after " +
                      std::to_string(_health.failedAttempts) + " failed attempts");
        }
        _health.failing = false;
        _backoff = std::chrono::milliseconds(0);
        _dueAt = Clock::now() + _timing.minInterval;
        return;
    }
    ++_health.failedAttempts;
    // Only the first failure of a run is logged, not each retry.
    if (!_health.failing) {
        log::Error("FILES: [" + first.string() + "] could not be written (" + error +
                   "); kept, trying again");
    }
    _health.failing = true;
    _health.path = first;
    _health.error = error;
    // Doubles the pause within its limits: from zero, with a firstRetry of 1 s and a maxRetry of 5
    // s, it goes 1, 2, 4, 5, 5. The clamp requires firstRetry not to exceed maxRetry.
    _backoff = std::clamp(_backoff * 2, _timing.firstRetry, _timing.maxRetry);
    _dueAt = Clock::now() + _backoff;
}

}  // namespace engine
