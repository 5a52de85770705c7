/*
 * Sends each line to up to three sinks: stderr by level, a size-capped file and a capture in
 * memory. The sinks share the state below: OpenFile sets the path, cap and byte count, and Write
 * uses them to decide when to start a new file.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {
LogLevel stderrLevel = LogLevel::Warning;
std::FILE* file = nullptr;
std::filesystem::path filePath;
uintmax_t fileCap = 0;
uintmax_t fileBytes = 0;

std::filesystem::path PreviousOf(const std::filesystem::path& path) {
    // The suffix follows the full name: "game.log" becomes "game.log.1".
    std::filesystem::path previous = path;
    previous += ".1";
    return previous;
}

// Appends to a regular file only: a FIFO or a folder at the log's name is left alone
// (the non-blocking open keeps a FIFO from stopping the game).
std::FILE* OpenForAppend(const std::filesystem::path& path, uintmax_t& size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    // Counts what earlier runs left in the file towards the cap.
    size = static_cast<uintmax_t>(st.st_size);
    // On success the stream owns the descriptor; only a failure leaves it to be closed here.
    std::FILE* f = ::fdopen(fd, "a");
    if (!f) ::close(fd);
    return f;
}

// The current file becomes the previous one (replacing it) and a new file starts.
void StartNewFile() {
    std::fclose(file);
    file = nullptr;
    // With an error code, a failed rename does not throw out of a log call.
    std::error_code ec;
    std::filesystem::rename(filePath, PreviousOf(filePath), ec);
    // If this fails, file is null and Write skips the file sink.
    file = OpenForAppend(filePath, fileBytes);
}
bool capturing = false;
std::vector<LogLine>& Captured() {
    static std::vector<LogLine> lines;
    return lines;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        case LogLevel::Off: return "";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // A string_view need not end in a null, so its length goes to "%.*s", which takes an int.
    const int n = static_cast<int>(text.size());
    // With the level at Off (3), even an error (2) stays off stderr.
    if (level >= stderrLevel) std::fprintf(stderr, "%s%.*s\n", Prefix(level), n, text.data());
    if (file) {
        const int written = std::fprintf(file, "%s%.*s\n", Prefix(level), n, text.data());
        // Prefix and newline count too: warning "low" adds 9 + 3 + 1 = 13 bytes.
        if (written > 0) fileBytes += static_cast<uintmax_t>(written);
        // Checked after the write, so no line is split between two files.
        if (fileCap > 0 && fileBytes >= fileCap) StartNewFile();
    }
    if (capturing) Captured().push_back(LogLine{level, std::string(text)});
}

void Log::SetStderrLevel(LogLevel level) { stderrLevel = level; }

bool Log::OpenFile(const std::filesystem::path& path, uintmax_t maxBytes) {
    CloseFile();
    filePath = path;
    fileCap = maxBytes;
    file = OpenForAppend(path, fileBytes);
    // A file already full from an earlier run is moved aside before the first line.
    if (file && fileCap > 0 && fileBytes >= fileCap) StartNewFile();
    return file != nullptr;
}

void Log::CloseFile() {
    if (file) std::fclose(file);
    file = nullptr;
    filePath.clear();
    fileBytes = 0;
}

// Lines captured earlier stay; ClearCapture is what drops them.
void Log::StartCapture() { capturing = true; }
void Log::StopCapture() { capturing = false; }
const std::vector<LogLine>& Log::captured() { return Captured(); }
void Log::ClearCapture() { Captured().clear(); }

// Matches exact lower-case names only.
std::optional<LogLevel> Log::ParseLevel(std::string_view name) {
    if (name == "info") return LogLevel::Info;
    if (name == "warning") return LogLevel::Warning;
    if (name == "error") return LogLevel::Error;
    if (name == "off") return LogLevel::Off;
    return std::nullopt;
}

}  // namespace engine
