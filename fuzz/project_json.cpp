// The project settings file on arbitrary bytes, read as the engine reads it at start (every
// registered section, and the physics section its system reads): it is read or refused
// with errors, never crashes.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/physics/internal/PhysicsSystem.h"

namespace {

// A content folder of the run's own that holds only project.json.
struct Folder {
    std::filesystem::path root;
    Folder() {
        std::random_device seed;
        root = std::filesystem::temp_directory_path() / ("courier-fuzz-project-" + std::to_string(seed()));
        std::filesystem::create_directories(root);
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Folder folder;
    {
        std::ofstream out(folder.root / "project.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Content content(folder.root);
    engine::LoadErrors errors;
    if (!content.LoadProject(errors) && errors.empty()) std::abort();
    engine::PhysicsSystem::ReadSettings(content.project().section("physics"), errors);
    return 0;
}
