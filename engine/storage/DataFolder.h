#pragma once
// The persistent data folder: --data-dir, else $XDG_DATA_HOME/courier, else
// ~/.local/share/courier. Created when missing.
#include <filesystem>

namespace engine {

class DataFolder {
public:
    static std::filesystem::path Resolve(const std::filesystem::path& override);
};

}  // namespace engine
