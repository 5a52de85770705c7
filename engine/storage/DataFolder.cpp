/*
 * Picks the folder for saved data and tries to create it without reporting a failure; Problem then
 * examines the folder and puts a failure into words, so call it on Resolve's result before relying
 * on the folder.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>

#include "engine/core/FileAccess.h"

namespace engine {

std::filesystem::path DataFolder::Resolve(const std::filesystem::path& override) {
    std::filesystem::path dir;
    if (!override.empty()) {
        dir = override;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        // A variable that is set but empty counts as unset and the next choice is tried.
        dir = std::filesystem::path(xdg) / "courier";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = std::filesystem::path(home) / ".local" / "share" / "courier";
    } else {
        dir = std::filesystem::current_path() / "courier-data";
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);  // what went wrong is told by Problem()
    // Keep the form without a trailing separator: callers append "/Player.text".
    std::string s = dir.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    // "/data//" has become "/data" by now, while "/" was kept whole by the size test.
    return std::filesystem::path(s);
}

std::string DataFolder::Problem(const std::filesystem::path& dir) {
    const FileInfo info = Examine(dir);
    if (info.kind == FileKind::Folder) return {};
    // Missing is worded as a failed creation because Resolve has already tried to create the
    // folder.
    const std::string why = info.kind == FileKind::Unknown ? info.error
                            : info.kind == FileKind::Missing ? std::string("it cannot be created")
                                                             : std::string("it is ") + KindText(info.kind);
    return "the data folder " + dir.string() + " cannot be used (" + why + "): saves and preferences would be lost";
}

}  // namespace engine
