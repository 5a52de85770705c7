/*
 * Fills a temporary beside the target, flushes and closes it, then renames it into place, so the
 * target's name leads to the old bytes or the new ones, not to a mixture. Failed system calls on
 * the temporary go through Fail, which notes the reason and removes it. The process id in the
 * temporary's name lets the clean-up tell a dead process's leftovers from a file that is still
 * being written.
 */
#include "engine/storage/AtomicFile.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/FileAccess.h"

namespace engine {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";

bool Fail(std::string* error, const std::string& what, int fd, const std::string& tmp) {
    // The text is made first because close and unlink may change errno; the saved value is put
    // back afterwards for the caller.
    if (error) *error = what + ": " + std::strerror(errno);
    const int saved = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    errno = saved;
    return false;
}

// Keeps the old file under `aside`: a second name for the same bytes where the file system
// allows it, so the file at `path` never goes missing; else the file moves aside.
bool KeepOld(const std::filesystem::path& path, const std::filesystem::path& aside, std::string* error) {
    if (::link(path.c_str(), aside.c_str()) == 0) return true;
    if (errno == ENOENT) return true;  // nothing to keep
    // Also reached when the aside name is taken: link refuses an existing name, while rename
    // replaces it.
    if (::rename(path.c_str(), aside.c_str()) == 0) return true;
    if (error) *error = "cannot keep the old file as " + aside.string() + ": " + std::strerror(errno);
    return false;
}

// The process id in "<name>.tmp-<pid>", or 0 when the name is not one of ours.
pid_t TemporaryOwner(std::string_view name) {
    // The last mark counts: "a.tmp-1.tmp-42" gives 42. "a.tmp-12x" gives 0, because the digits
    // must reach the end of the name.
    const size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0) return 0;
    const std::string_view digits = name.substr(mark + kTemporaryMark.size());
    long pid = 0;
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (digits.empty() || r.ec != std::errc() || r.ptr != digits.data() + digits.size() || pid <= 0) return 0;
    return static_cast<pid_t>(pid);
}

// Our own id on a file found at start-up belongs to an earlier process that had it.
bool Running(pid_t pid) { return pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM); }

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error,
                         const std::filesystem::path& keepOldAs) {
    // The temporary shares the target's folder because rename cannot cross file systems.
    const std::string tmp = path.string() + std::string(kTemporaryMark) + std::to_string(::getpid());
    // O_TRUNC lets a leftover of the same name be reused, and O_NOFOLLOW makes the open fail if
    // that name is a symbolic link.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return Fail(error, "cannot create " + tmp, -1, tmp);
    size_t done = 0;
    // write may take fewer bytes than it was given, so each round continues at done.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail(error, "cannot write " + tmp, fd, tmp);
        }
        done += static_cast<size_t>(n);
    }
    // The flush must come before the rename, or a power loss could leave the new name on
    // incomplete data.
    if (::fsync(fd) != 0) return Fail(error, "cannot flush " + tmp, fd, tmp);
    // -1 is passed on because the descriptor must not be closed a second time.
    if (::close(fd) != 0) return Fail(error, "cannot close " + tmp, -1, tmp);
    if (!keepOldAs.empty() && !KeepOld(path, keepOldAs, error)) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) return Fail(error, "cannot replace " + path.string(), -1, tmp);
    return true;
}

std::filesystem::path FreeAsideName(const std::filesystem::path& path) {
    // Tries ".damaged", then ".damaged-1" to ".damaged-999"; when all are taken the result is
    // empty.
    for (int n = 0; n < 1000; ++n) {
        std::filesystem::path aside = path;
        aside += n == 0 ? std::string(".damaged") : ".damaged-" + std::to_string(n);
        const FileKind kind = Examine(aside).kind;
        if (kind == FileKind::Missing) return aside;
        if (kind == FileKind::Unknown) break;
    }
    return {};
}

int RemoveStaleTemporaries(const std::filesystem::path& folder, bool subfolders) {
    int removed = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        std::error_code kindError;
        if (it->is_symlink(kindError)) continue;
        if (subfolders && it->is_directory(kindError)) {
            // Passing false ends the descent after one level.
            removed += RemoveStaleTemporaries(it->path(), false);
            continue;
        }
        const pid_t owner = TemporaryOwner(it->path().filename().string());
        if (owner == 0 || Running(owner) || !it->is_regular_file(kindError)) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace engine
