#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
LogLevel stderrLevel = LogLevel::Warning;
std::FILE* file = nullptr;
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
    const int n = static_cast<int>(text.size());
    if (level >= stderrLevel) std::fprintf(stderr, "%s%.*s\n", Prefix(level), n, text.data());
    if (file) std::fprintf(file, "%s%.*s\n", Prefix(level), n, text.data());
    if (capturing) Captured().push_back(LogLine{level, std::string(text)});
}

void Log::SetStderrLevel(LogLevel level) { stderrLevel = level; }

bool Log::OpenFile(const std::filesystem::path& path) {
    CloseFile();
    file = std::fopen(path.c_str(), "a");
    return file != nullptr;
}

void Log::CloseFile() {
    if (file) std::fclose(file);
    file = nullptr;
}

void Log::StartCapture() { capturing = true; }
void Log::StopCapture() { capturing = false; }
const std::vector<LogLine>& Log::captured() { return Captured(); }
void Log::ClearCapture() { Captured().clear(); }

std::optional<LogLevel> Log::ParseLevel(std::string_view name) {
    if (name == "info") return LogLevel::Info;
    if (name == "warning") return LogLevel::Warning;
    if (name == "error") return LogLevel::Error;
    if (name == "off") return LogLevel::Off;
    return std::nullopt;
}

}  // namespace engine
