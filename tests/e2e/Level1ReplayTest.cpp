// Level 1 replayed from its input script, with the end state boiled down to one hash:
// every object's path, whether it is shown and where it stands (to the millimetre), and
// the bytes of the saved record. Any change in how the level plays shows here.
//
// When a change of behaviour is meant (new content in level 1, a tuned controller),
// rebuild and store the new hash with one command from the worktree's root:
//
//     COURIER_UPDATE_REPLAY=1 ctest --preset asan -R Level1ReplayTest
//
// which rewrites tests/fixtures/level1-replay.hash. Commit that file with the change.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "game/mission/MainMission.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

const std::filesystem::path kHashFile = std::filesystem::path(COURIER_TEST_FIXTURES) / "level1-replay.hash";
constexpr int kFrames = 1000;  // each stage (menu to level, to the delivery, to the result) ends well before this

uint64_t Fnv1a(const std::string& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Millimetres: small enough to see a changed step, coarse enough to ignore float dust.
long long Mm(float v) { return std::llround(static_cast<double>(v) * 1000.0); }

void Describe(const engine::Transform& t, const std::string& parentPath, std::string& out) {
    const engine::GameObject& o = t.gameObject();
    const std::string path = parentPath + "/" + o.name();
    const glm::vec3 p = t.position();
    out += path + (o.activeInHierarchy() ? " shown " : " hidden ") + std::to_string(Mm(p.x)) + "," +
           std::to_string(Mm(p.y)) + "," + std::to_string(Mm(p.z)) + "\n";
    for (int i = 0; i < t.childCount(); ++i) Describe(t.GetChild(i), path, out);
}

std::string HashText(uint64_t h) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

class Level1ReplayTest : public SceneFixture {
protected:
    // The end state as text, one line per object, then the record's bytes.
    std::string EndState() {
        std::string out;
        for (int s = 0; const engine::Scene* scene = engine().loadedScene(s); ++s) {
            out += "scene " + scene->name() + "\n";
            for (const engine::GameObject* root : scene->rootObjects()) Describe(root->transform(), "", out);
        }
        out += "record\n" + ReadText(dataDir() / "Player.text");
        return out;
    }
};

TEST_F(Level1ReplayTest, PlayingTheLevelScriptEndsInTheStoredState) {
    engine::LoadErrors errors;
    ASSERT_TRUE(engine().system<engine::InputSystem>()->LoadScript(
        std::filesystem::path(COURIER_CONTENT_DIR) / "input" / "level1.json", errors));
    // The script starts at the main menu: Play, then the first level button.
    LoadContentScene("Menu");
    for (int i = 0; i < kFrames && engine().activeScene().name() != "1"; ++i) Step();
    ASSERT_EQ(engine().activeScene().name(), "1") << "the script no longer starts level 1 from the menu";
    const engine::GameObject* player = engine().activeScene().FindPath("/Player").tryGet();
    ASSERT_NE(player, nullptr);
    const MainMission* mission = player->FindComponent<MainMission>();
    ASSERT_NE(mission, nullptr);
    for (int i = 0; i < kFrames && !mission->IsDelivered() && !engine::Application::quitRequested(); ++i) Step();
    ASSERT_TRUE(mission->IsDelivered()) << "the script no longer delivers the package";
    // On to the level-complete screen; the script presses Next only seconds later.
    const engine::GameObject* result = engine().activeScene().FindPath("/LevelCompleteCanvas").tryGet();
    ASSERT_NE(result, nullptr);
    for (int i = 0; i < kFrames && !result->activeInHierarchy(); ++i) Step();
    ASSERT_TRUE(result->activeInHierarchy()) << "the level-complete screen no longer shows";
    ASSERT_EQ(engine().activeScene().name(), "1") << "the script left level 1 before its result was taken";

    const std::string state = EndState();
    const std::string now = HashText(Fnv1a(state));
    if (std::getenv("COURIER_UPDATE_REPLAY")) {
        std::ofstream(kHashFile, std::ios::binary | std::ios::trunc) << now << "\n";
        GTEST_SKIP() << "stored the new replay hash " << now << " in " << kHashFile;
    }
    std::string stored = ReadText(kHashFile);
    while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r')) stored.pop_back();
    if (stored == now) return;

    const std::filesystem::path dump = std::filesystem::absolute("level1-replay-state.txt");
    std::ofstream(dump, std::ios::binary | std::ios::trunc) << state;
    ADD_FAILURE() << "level 1 no longer ends as it did: hash " << now << ", stored " << stored << " in " << kHashFile
                  << ".\nThe end state is in " << dump
                  << ".\nIf the change is meant, store the new hash (from the worktree's root):\n"
                     "    COURIER_UPDATE_REPLAY=1 ctest --preset asan -R Level1ReplayTest\n";
}

}  // namespace
}  // namespace courier::test
