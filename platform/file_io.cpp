#include "platform/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/log.h"

namespace engine {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(buffer).str();
}

namespace {
using WriteListener = std::pair<int, std::function<void(const std::filesystem::path&)>>;

// Process-wide, as the files are: a write from any engine reaches the backend's flush.
std::vector<WriteListener>& WriteListeners() {
    static std::vector<WriteListener> listeners;
    return listeners;
}

void NotifyWritten(const std::filesystem::path& path) {
    // A copy, so a listener may remove itself while it runs.
    std::vector<WriteListener> listeners = WriteListeners();
    for (const auto& [id, listener] : listeners) {
        listener(path);
    }
}

bool Fail(const std::filesystem::path& path, const char* step) {
    log::Error("FILES: [" + path.string() + "] " + step + " failed: " + std::strerror(errno));
    return false;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}
}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Fail(temp, "open");
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int savedErrno = errno;
    ::close(fd);
    if (!ok) {
        errno = savedErrno;
        std::filesystem::remove(temp);
        return Fail(temp, "write");
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        savedErrno = errno;
        std::filesystem::remove(temp);
        errno = savedErrno;
        return Fail(path, "rename");
    }
    NotifyWritten(path);
    return true;
}

int AddFileWriteListener(std::function<void(const std::filesystem::path&)> listener) {
    static int next = 0;
    WriteListeners().emplace_back(++next, std::move(listener));
    return next;
}

void RemoveFileWriteListener(int id) {
    std::erase_if(WriteListeners(), [id](const WriteListener& entry) { return entry.first == id; });
}

}  // namespace engine
