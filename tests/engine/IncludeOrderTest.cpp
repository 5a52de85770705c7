// Every #include in engine/, game/ and app/ follows the module order: an engine module
// includes only itself and the modules before it, never the game; the game and the app
// include engine headers but never a module's internal/ ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace courier::test {
namespace {

namespace fs = std::filesystem;

// Modules of one rank do not include each other.
const std::map<std::string, int>& Ranks() {
    // An include must go to a strictly lower rank, so ui (7) may use render (5), but storage and
    // content, both 2, may not use each other. A new engine module needs an entry here, or every
    // quoted include in its files is reported.
    static const std::map<std::string, int> ranks{
        {"math", 0},      {"core", 1},  {"storage", 2}, {"content", 2}, {"platform", 3}, {"physics", 4},
        {"animation", 4}, {"input", 4}, {"render", 5},  {"audio", 6},   {"ui", 7},       {"fx", 8},
        {"services", 9},  {"runtime", 10}};
    return ranks;
}

// The first two parts of a path ("engine/core/Log.h" -> "engine", "core").
std::pair<std::string, std::string> Head(const std::string& path) {
    // For "engine/core/Log.h" the slashes are at 6 and 11, so the second part is the 4 characters
    // from 7 on, "core". A bare "CommandLine.h" comes back whole with an empty second part, and so
    // does the module of a file lying directly in its tree.
    const size_t a = path.find('/');
    if (a == std::string::npos) return {path, ""};
    const size_t b = path.find('/', a + 1);
    return {path.substr(0, a), b == std::string::npos ? "" : path.substr(a + 1, b - a - 1)};
}

// Why `file` (relative to the source root) may not include `included`; empty when it may.
std::string Violation(const std::string& file, const std::string& included) {
    // Works on the path text alone and never opens a file, so the paths given need not exist. The
    // first rule broken is the one reported.
    const auto [tree, module] = Head(file);
    const auto [toTree, toModule] = Head(included);
    const bool internal = included.find("/internal/") != std::string::npos;
    if (tree == "engine") {
        if (toTree == "game") return "the engine never includes the game";
        // This also refuses a short include of a neighbour in the same folder: "Log.h" has "Log.h"
        // as its tree.
        if (toTree != "engine") return "engine includes name their module from the source root";
        if (!Ranks().contains(module)) return "module '" + module + "' is not in the module order";
        if (!Ranks().contains(toModule)) return "module '" + toModule + "' is not in the module order";
        // Must come before the internal check, which would otherwise keep a module from its own
        // internal headers.
        if (toModule == module) return "";
        // Comes before the ranks because a lower rank does not open internal headers: ui may
        // include render, but not render/internal.
        if (internal) return toModule + "/internal is private to " + toModule;
        // Greater or equal catches both a later module and one of the same rank, such as physics
        // and input at 4.
        if (Ranks().at(toModule) >= Ranks().at(module))
            return module + " comes before " + toModule + " in the module order and may not include it";
        return "";
    }
    // Only files outside engine/ get here, since every path through the block above returns. Ranks
    // do not limit them; the module just has to be known.
    if (toTree == "engine") {
        if (!Ranks().contains(toModule)) return "module '" + toModule + "' is not in the module order";
        if (internal) return toModule + "/internal is private to the engine module";
    }
    // App files may include their own headers by short name, as main.cpp does with
    // "CommandLine.h"; game files may not.
    if (tree == "game" && toTree != "engine" && toTree != "game") return "game includes start at engine/ or game/";
    return "";
}

std::vector<std::string> CheckTree(const fs::path& root) {
    // Matches only includes in quotes, so <vector> and the like are left out. The anchor at the
    // line start also passes over an include behind a // comment.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> found;
    // The iterator throws if one of these folders is missing, so a wrong source root cannot pass
    // as an empty result.
    for (const char* tree : {"engine", "game", "app"})
        for (const auto& entry : fs::recursive_directory_iterator(root / tree)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            // Relative to the root and with forward slashes on every platform, which is the form
            // Head splits.
            const std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string line;
            std::smatch m;
            for (int n = 1; std::getline(in, line); ++n)
                if (std::regex_search(line, m, include))
                    if (std::string why = Violation(file, m[1].str()); !why.empty())
                        found.push_back(file + ":" + std::to_string(n) + ": #include \"" + m[1].str() + "\": " + why);
        }
    return found;
}

TEST(IncludeOrderTest, EveryIncludeInTheSourceTreeFollowsTheModuleOrder) {
    const std::vector<std::string> found = CheckTree(COURIER_SOURCE_DIR);
    // All violations go into one message, so a single run shows the full list.
    std::string report;
    for (const auto& f : found) report += f + "\n";
    EXPECT_TRUE(found.empty()) << report;
}

TEST(IncludeOrderTest, IncludesAgainstTheOrderAreNamed) {
    struct Case {
        const char* file;
        const char* included;
        bool allowed;
    };
    const Case cases[] = {
        {"engine/render/Camera.cpp", "engine/core/Transform.h", true},
        {"engine/render/Camera.cpp", "engine/render/internal/Shaders.h", true},
        {"engine/render/Camera.cpp", "engine/ui/Canvas.h", false},        // later module
        {"engine/physics/Collider.cpp", "engine/input/Input.h", false},  // same rank
        {"engine/storage/Prefs.cpp", "engine/content/Content.h", false}, // same rank
        {"engine/core/Object.cpp", "engine/runtime/Engine.h", false},
        {"engine/ui/Image.cpp", "engine/render/internal/Shaders.h", false},
        {"engine/core/Object.cpp", "game/player/MovekitInputs.h", false},
        {"engine/newmodule/Thing.cpp", "engine/core/Log.h", false},       // not in the order
        {"game/player/MovekitInputs.cpp", "engine/input/PlayerInput.h", true},
        {"game/player/MovekitInputs.cpp", "engine/physics/internal/PhysicsWorld.h", false},
        {"app/main.cpp", "engine/runtime/Engine.h", true},
        {"app/main.cpp", "CommandLine.h", true},
        {"app/main.cpp", "engine/content/internal/SceneBuilder.h", false},
    };
    // Compares only whether an include is allowed, not the wording of the reason.
    for (const Case& c : cases)
        EXPECT_EQ(Violation(c.file, c.included).empty(), c.allowed) << c.file << " -> " << c.included;
}

}  // namespace
}  // namespace courier::test
