#pragma once
// Looking at and reading files without exceptions and without blocking: a name too long,
// a folder without permission, a folder or a FIFO where a file belongs each give a reason
// instead of an abort or a hang.
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

enum class FileKind { Missing, Regular, Folder, Other, Unknown };

struct FileInfo {
    FileKind kind = FileKind::Unknown;
    uintmax_t size = 0;  // bytes, for a regular file
    std::string error;   // why the path could not be examined (kind Unknown)
};

// What stands at `path` (symbolic links followed); never throws.
FileInfo Examine(const std::filesystem::path& path);
// Reads a whole regular file; anything else (folder, FIFO, device, no permission, over
// `maxBytes`) is refused with a reason. Never blocks on a FIFO.
bool ReadRegularFile(const std::filesystem::path& path, std::string& out, std::string* error = nullptr,
                     uintmax_t maxBytes = uintmax_t{1} << 30);
// "a folder", "a FIFO or device", ... for messages.
const char* KindText(FileKind kind);

}  // namespace engine
