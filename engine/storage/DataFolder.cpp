#include "engine/storage/DataFolder.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

std::filesystem::path DataFolder::Resolve(const std::filesystem::path& override) {
    std::filesystem::path dir;
    if (!override.empty()) {
        dir = override;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        dir = std::filesystem::path(xdg) / "courier";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = std::filesystem::path(home) / ".local" / "share" / "courier";
    } else {
        dir = std::filesystem::current_path() / "courier-data";
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) Log::Error("cannot create the data folder " + dir.string() + ": " + ec.message());
    // Keep the form without a trailing separator: callers append "/Player.text".
    std::string s = dir.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return std::filesystem::path(s);
}

}  // namespace engine
