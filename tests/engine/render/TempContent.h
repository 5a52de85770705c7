#pragma once
// A throw-away content folder for content-error tests: the game's project settings
// (unless a test writes its own), an empty first scene ("Menu") and level "1", and
// whatever files a test writes.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "support/SceneFixture.h"

namespace courier::test {

class TempContent {
public:
    explicit TempContent(std::string_view tag) : dir_(MakeTempDir(tag)) {
        std::filesystem::copy_file(std::filesystem::path(COURIER_CONTENT_DIR) / "project.json", dir_ / "project.json");
        Write("scenes/Menu.json", R"({"objects": []})");
        Write("scenes/1.json", R"({"objects": []})");
    }
    ~TempContent() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    // Writes a file (content-relative path), making its folders.
    void Write(const std::string& path, std::string_view text) const {
        std::filesystem::create_directories((dir_ / path).parent_path());
        std::ofstream(dir_ / path, std::ios::binary) << text;
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

}  // namespace courier::test
