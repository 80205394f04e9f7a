/*
 * Reads whole files with plain system calls and replaces files by way of a temporary one.
 * ReadRegularFile opens first and then judges the open descriptor, while the helpers above it word
 * each refusal. A write goes through WriteAndSync, Rename, the listeners and SyncFolder in that
 * order, and the first step to fail gives the text returned. The listener list is shared by the
 * process without a lock, so adding, removing and writing must not overlap between threads.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/file_steps.h"
#include "platform/log.h"

namespace engine {

// Plain reads rather than a file stream: streams drag the whole locale machinery into the web
// bundle.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string bytes;
    char chunk[16384];
    bool failed = false;
    while (true) {
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // A folder opens but cannot be read: it reads as empty, as it always has.
        failed = got < 0 && errno != EISDIR;
        if (got <= 0) {
            break;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    // An error midway drops the bytes gathered so far, so that a caller cannot take part of a file
    // for the whole.
    if (failed) {
        return std::nullopt;
    }
    return bytes;
}

namespace {

FileRead Refused(std::string reason) {
    FileRead read;
    read.outcome = FileRead::Outcome::Refused;
    read.reason = std::move(reason);
    return read;
}

// Why open() found nothing: a name that is there as a link to nothing is no missing file.
FileRead NotOpened(const std::filesystem::path& path, int error) {
    struct stat entry {};
    // lstat looks at the name itself and does not follow a link, so ENOENT from open with lstat
    // succeeding means a link whose target is gone. ENOTDIR means that something earlier in the
    // path is not a folder, so the name cannot exist. The error comes in by value because lstat
    // may overwrite errno.
    if (error == ENOTDIR || (error == ENOENT && ::lstat(path.c_str(), &entry) != 0)) {
        return FileRead{};  // not there, nor is a link of that name
    }
    if (error == ENOENT) {
        return Refused("a symbolic link to nothing");
    }
    if (error == ELOOP) {
        return Refused("a loop of symbolic links");
    }
    return Refused(std::string("cannot be opened: ") + std::strerror(error));
}

const char* KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a regular file";
}

// Reads to the end of the file but gives up once the total passes `maxBytes`, so at most one chunk
// beyond the limit is held. With a limit of 20000, reads of 16384 and 16384 make 32768 and set
// `tooLarge`, while a file of exactly 20000 passes. After an error or an overrun the returned
// bytes are partial, and the caller must drop them.
std::string ReadAtMost(int fd, std::size_t maxBytes, bool& tooLarge, int& error) {
    std::string bytes;
    char chunk[16384];
    while (true) {
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            error = errno;
            return bytes;
        }
        if (got == 0) {
            return bytes;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
        if (bytes.size() > maxBytes) {
            tooLarge = true;
            return bytes;
        }
    }
}

}  // namespace

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Non-blocking, so a FIFO put in the file's place cannot hold up the open.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return NotOpened(path, errno);
    }
    struct stat info {};
    FileRead read;
    // Asking the descriptor rather than the name means that the kind and size checked belong to
    // the very file read below, even if the name is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        read = Refused(std::string("cannot be examined: ") + std::strerror(errno));
    } else if (!S_ISREG(info.st_mode)) {
        read = Refused(std::string(KindOf(info.st_mode)) + ", not a regular file");
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        read = Refused(std::to_string(info.st_size) + " bytes, more than the " +
                       std::to_string(maxBytes) + " a record may have");
    } else {
        bool tooLarge = false;
        int error = 0;
        // The file may grow after fstat, so the limit is enforced again during the read.
        read.bytes = ReadAtMost(fd, maxBytes, tooLarge, error);
        if (tooLarge) {
            // Assigning a fresh refusal also clears the partial bytes already stored in `read`.
            read = Refused("grew beyond the " + std::to_string(maxBytes) + " bytes allowed");
        } else if (error != 0) {
            read = Refused(std::string("cannot be read: ") + std::strerror(error));
        } else {
            read.outcome = FileRead::Outcome::Read;
        }
    }
    ::close(fd);
    return read;
}

namespace {
using WriteListener = std::pair<int, std::function<void(const std::filesystem::path&)>>;

// Process-wide, as the files are: a write from any engine reaches the backend's flush.
std::vector<WriteListener>& WriteListeners() {
    static std::vector<WriteListener> listeners;
    return listeners;
}
}  // namespace

void NotifyFileWritten(const std::filesystem::path& path) {
    // A copy, so a listener may remove itself while it runs.
    std::vector<WriteListener> listeners = WriteListeners();
    // A listener removed during this round is still called if its turn has not come, and one added
    // is first called at the next write.
    for (const auto& [id, listener] : listeners) {
        listener(path);
    }
}

std::string TryWriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temp = path;
    // Appends to the whole name, so "a.json" becomes "a.json.tmp" in the same folder, as a rename
    // cannot cross file systems. The name is fixed, so two writes of one path must not run at
    // once.
    temp += ".tmp";
    if (std::string error = file_steps::WriteAndSync(temp, bytes, false); !error.empty()) {
        return error;
    }
    // WriteAndSync removes the temporary file after its own failure; after a failed rename it is
    // still there and has to be removed here.
    if (std::string error = file_steps::Rename(temp, path, false); !error.empty()) {
        ::unlink(temp.c_str());
        return error;
    }
    // The new contents are already visible under `path` here, so listeners hear of them even when
    // the folder sync below returns an error.
    NotifyFileWritten(path);
    return file_steps::SyncFolder(path.parent_path(), false);
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::string error = TryWriteFileAtomically(path, bytes);
    if (!error.empty()) {
        log::Error("FILES: [" + path.string() + "] " + error);
    }
    return error.empty();
}

int AddFileWriteListener(std::function<void(const std::filesystem::path&)> listener) {
    static int next = 0;
    // Ids count up from 1, so the id of a removed listener does not come to mean a later one.
    WriteListeners().emplace_back(++next, std::move(listener));
    return next;
}

void RemoveFileWriteListener(int id) {
    std::erase_if(WriteListeners(), [id](const WriteListener& entry) { return entry.first == id; });
}

}  // namespace engine
