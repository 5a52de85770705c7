/*
 * Classifies what stands at a path and reads whole regular files through POSIX calls, handing back
 * failures as text reasons. Reading checks the descriptor it has already opened rather than the
 * path, so the thing checked is the thing read.
 */
#include "engine/core/FileAccess.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

FileKind KindOf(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::Regular;
    if (S_ISDIR(mode)) return FileKind::Folder;
    return FileKind::Other;
}

// Returns false every time, so a caller can set the reason and fail in one statement; error may be
// null.
bool Refuse(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

}  // namespace

FileInfo Examine(const std::filesystem::path& path) {
    FileInfo info;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // Only ENOENT counts as missing. Other failures, such as a denied folder, keep kind
        // Unknown and carry the reason.
        if (errno == ENOENT) info.kind = FileKind::Missing;
        else info.error = std::strerror(errno);
        return info;
    }
    info.kind = KindOf(st.st_mode);
    if (info.kind == FileKind::Regular) info.size = static_cast<uintmax_t>(st.st_size);
    return info;
}

bool ReadRegularFile(const std::filesystem::path& path, std::string& out, std::string* error, uintmax_t maxBytes) {
    out.clear();
    // Non-blocking, so that opening a FIFO returns at once; what it is gets checked next.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Refuse(error, std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // Saved first, because close may overwrite errno.
        const int e = errno;
        ::close(fd);
        return Refuse(error, std::strerror(e));
    }
    if (KindOf(st.st_mode) != FileKind::Regular) {
        ::close(fd);
        return Refuse(error, std::string("it is ") + KindText(KindOf(st.st_mode)) + ", not a file");
    }
    // An early refusal before any reading. The loop checks again, since a file can grow after
    // fstat.
    if (static_cast<uintmax_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return Refuse(error, "it is larger than " + std::to_string(maxBytes) + " bytes");
    }
    out.reserve(static_cast<size_t>(st.st_size));
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the read before any data came, so try again.
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            out.clear();
            return Refuse(error, std::strerror(e));
        }
        // Tested before appending, so out never exceeds the limit: with maxBytes 20000, a first
        // read of 16384 fits, and 5000 more would make 21384 and is refused.
        if (out.size() + static_cast<size_t>(n) > maxBytes) {
            ::close(fd);
            out.clear();
            return Refuse(error, "it is larger than " + std::to_string(maxBytes) + " bytes");
        }
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

const char* KindText(FileKind kind) {
    switch (kind) {
        case FileKind::Missing: return "missing";
        case FileKind::Regular: return "a file";
        case FileKind::Folder: return "a folder";
        case FileKind::Other: return "a FIFO, socket or device";
        case FileKind::Unknown: return "not examinable";
    }
    return "";
}

}  // namespace engine
