/*
 * Wraps the system calls of a crash-safe write so that a fault from the hook and a real errno take
 * the same path: the number lands in `error`, and Failed puts the step's name before its meaning.
 * Callers run WriteAndSync, then Rename, then SyncFolder; renaming before the data is synced could
 * leave a file with missing contents after a crash.
 */
#include "platform/file_steps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/file_faults.h"

namespace engine::file_steps {

namespace {

std::string Failed(FileStep step, int error) {
    return std::string(NameOf(step)) + ": " + std::strerror(error);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than offered: if it takes 4 of 10, the loop goes on with the
        // remaining 6. On failure errno is left for the caller to read.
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

std::string WriteAndSync(const std::filesystem::path& temp, std::string_view bytes, bool grouped) {
    if (int fault = FileFault(FileStep::Open, temp, grouped)) {
        return Failed(FileStep::Open, fault);
    }
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Failed(FileStep::Open, errno);
    }
    // `step` follows the stage reached, so the message names the one that failed.
    FileStep step = FileStep::Write;
    int error = FileFault(step, temp, grouped);
    if (error == 0 && !WriteAll(fd, bytes)) {
        error = errno;
    }
    if (error == 0) {
        step = FileStep::Sync;
        error = FileFault(step, temp, grouped);
        if (error == 0 && ::fsync(fd) != 0) {
            error = errno;
        }
    }
    ::close(fd);
    // The cause was saved in `error` earlier because close and unlink may change errno.
    if (error != 0) {
        ::unlink(temp.c_str());
        return Failed(step, error);
    }
    return {};
}

std::string Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                   bool grouped) {
    // The hook is given the target's path, not the temporary one.
    int error = FileFault(FileStep::Rename, to, grouped);
    if (error == 0 && std::rename(from.c_str(), to.c_str()) != 0) {
        error = errno;
    }
    return error == 0 ? std::string() : Failed(FileStep::Rename, error);
}

std::string SyncFolder(const std::filesystem::path& folder, bool grouped) {
    int error = FileFault(FileStep::SyncFolder, folder, grouped);
    if (error == 0) {
        // A bare file name has an empty parent path, which stands for the current folder.
        int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            error = errno;
        } else {
            // Some file systems cannot sync a folder; their renames are as durable as they get.
            if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
                error = errno;
            }
            ::close(fd);
        }
    }
    return error == 0 ? std::string() : Failed(FileStep::SyncFolder, error);
}

}  // namespace engine::file_steps
