#include "engine/storage/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

bool Fail(std::string* error, const std::string& what, int fd, const std::string& tmp) {
    if (error) *error = what + ": " + std::strerror(errno);
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    return false;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    const std::string tmp = path.string() + ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "cannot create " + tmp, -1, tmp);
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail(error, "cannot write " + tmp, fd, tmp);
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) return Fail(error, "cannot flush " + tmp, fd, tmp);
    if (::close(fd) != 0) return Fail(error, "cannot close " + tmp, -1, tmp);
    if (::rename(tmp.c_str(), path.c_str()) != 0) return Fail(error, "cannot replace " + path.string(), -1, tmp);
    return true;
}

}  // namespace engine
