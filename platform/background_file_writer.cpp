#include "platform/background_file_writer.h"

#include <algorithm>

#include "platform/file_io.h"

namespace engine {

namespace {
bool IsUnder(const std::filesystem::path& path, const std::filesystem::path& folder) {
    auto [end, _] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}
}  // namespace

BackgroundFileWriter::BackgroundFileWriter(Engine&) : BackgroundFileWriter() {}

BackgroundFileWriter::BackgroundFileWriter() {
#ifndef __EMSCRIPTEN__
    _worker = std::thread([this] { Work(); });
#endif
}

BackgroundFileWriter::~BackgroundFileWriter() {
#ifndef __EMSCRIPTEN__
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _worker.join();
#endif
}

void BackgroundFileWriter::Write(const std::filesystem::path& path, std::string bytes) {
#ifdef __EMSCRIPTEN__
    if (!WriteFileAtomically(path, bytes)) {
        ++_failed;
    }
#else
    {
        std::lock_guard lock(_mutex);
        auto same = std::find_if(_queue.begin(), _queue.end(),
                                 [&](const Job& job) { return job.path == path; });
        if (same != _queue.end()) {
            same->bytes = std::move(bytes);
        } else {
            _queue.push_back({path, std::move(bytes)});
        }
    }
    _wake.notify_one();
#endif
}

std::optional<std::string> BackgroundFileWriter::Pending(const std::filesystem::path& path) const {
    std::lock_guard lock(_mutex);
    // A queued write is newer than the one under way.
    for (const Job& job : _queue) {
        if (job.path == path) {
            return job.bytes;
        }
    }
    if (_writing && _writing->path == path) {
        return _writing->bytes;
    }
    return std::nullopt;
}

void BackgroundFileWriter::Flush() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && !_writing; });
}

void BackgroundFileWriter::Discard(const std::filesystem::path& folder) {
    std::unique_lock lock(_mutex);
    std::erase_if(_queue, [&](const Job& job) { return IsUnder(job.path, folder); });
    _idle.wait(lock, [&] { return !_writing || !IsUnder(_writing->path, folder); });
}

int BackgroundFileWriter::failedWrites() const {
    std::lock_guard lock(_mutex);
    return _failed;
}

void BackgroundFileWriter::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_queue.empty()) {
            return;  // stopping, and everything handed over is written
        }
        _writing = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        bool written = WriteFileAtomically(_writing->path, _writing->bytes);
        lock.lock();
        _failed += written ? 0 : 1;
        _writing.reset();
        _idle.notify_all();
    }
}

}  // namespace engine
