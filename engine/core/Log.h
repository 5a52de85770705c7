#pragma once
// The debug log: plain text lines at info, warning or error level, written to stderr
// (from a chosen level up), to a file in the data folder, and to a capture for tests.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Off = 3 };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    static void SetStderrLevel(LogLevel level);
    // Appends to this file from now on (replacing any earlier file sink). Once it holds
    // `maxBytes` it becomes "<name>.1" (replacing the previous one) and a new file starts,
    // so the log never takes more than about twice that. 0: no limit.
    static constexpr uintmax_t kFileCap = uintmax_t{1} << 20;
    static bool OpenFile(const std::filesystem::path& path, uintmax_t maxBytes = kFileCap);
    static void CloseFile();
    // Keeps every line in memory until StopCapture.
    static void StartCapture();
    static void StopCapture();
    static const std::vector<LogLine>& captured();
    static void ClearCapture();
    static std::optional<LogLevel> ParseLevel(std::string_view name);
};

}  // namespace engine
