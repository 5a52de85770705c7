#pragma once
// The persistent data folder: --data-dir, else $XDG_DATA_HOME/courier, else
// ~/.local/share/courier. Created when missing.
#include <filesystem>
#include <string>

namespace engine {

class DataFolder {
public:
    static std::filesystem::path Resolve(const std::filesystem::path& override);
    // Why `dir` cannot hold the game's files (a name too long, no permission, not a
    // folder), or empty when it can.
    static std::string Problem(const std::filesystem::path& dir);
};

}  // namespace engine
