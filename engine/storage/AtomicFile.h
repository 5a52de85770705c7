#pragma once
// Replaces a file as a whole: the new bytes go to a temporary file in the same folder,
// are flushed to disk, and the temporary file is renamed over the old one. A crash or a
// full disk part of the way leaves the old file as it was.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// False (with a reason) when the file could not be written; the old file is intact then.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

}  // namespace engine
