#pragma once
// Replaces a file as a whole: the new bytes go to a temporary file in the same folder
// ("<name>.tmp-<process id>"), are flushed to disk, and the temporary file is renamed
// over the old one. A crash or a full disk part of the way leaves the old file as it was.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// False (with a reason) when the file could not be written; the old file is intact then.
// With `keepOldAs`, the old file is also kept under that name before it is replaced.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr,
                         const std::filesystem::path& keepOldAs = {});
// A name beside `path` for a copy kept aside: "<name>.damaged", or "<name>.damaged-N"
// when that is taken. Empty when the folder cannot be examined.
std::filesystem::path FreeAsideName(const std::filesystem::path& path);
// Removes the temporaries that interrupted writes left in `folder` (of processes that no
// longer run), and in its direct subfolders when asked; returns how many.
int RemoveStaleTemporaries(const std::filesystem::path& folder, bool subfolders = false);

}  // namespace engine
