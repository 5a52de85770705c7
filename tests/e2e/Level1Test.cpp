// Level 1 played by the game program from input scripts, checked through what the player
// sees (printed) and what is stored (the record file and its copies).
#include <algorithm>
#include <regex>

#include <gtest/gtest.h>

#include "engine/math/NumberText.h"
#include "game/progress/SaveSystem.h"
#include "support/RunCourier.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

const std::string kFixtures = COURIER_TEST_FIXTURES;
const std::string kContent = COURIER_CONTENT_DIR;

class Level1Test : public ::testing::Test {
protected:
    void SetUp() override { data_ = MakeTempDir("e2e-level1"); }
    void TearDown() override { std::filesystem::remove_all(data_); }

    // Plays from `scene`, or from the first scene (the menu) when it is empty.
    RunResult Play(const std::string& script, int frames, const std::string& watch, const std::string& scene = "1") {
        return PlayScript(data_.string(), script, frames, watch, scene);
    }
    // The player's position at the end of a run.
    glm::vec3 End(const RunResult& r) {
        std::smatch m;
        const std::regex at(R"(/Player at \(([-\d.]+), ([-\d.]+), ([-\d.]+)\))");
        if (!std::regex_search(r.out, m, at)) ADD_FAILURE() << r.out;
        return m.empty() ? glm::vec3(0) : glm::vec3(std::stof(m[1]), std::stof(m[2]), std::stof(m[3]));
    }
    std::optional<PlayerData> Record() { return SaveSystem::Deserialize(ReadText(data_ / "Player.text")); }
    std::string CloudText() { return ReadText(data_ / "cloud" / "playerFileName.data"); }
    // The cloud text's first fields: total XP and total money.
    static std::string Totals(const PlayerData& r) {
        return engine::FloatText(r.playerXp).str() + "|" + std::to_string(r.playerMoney) + "|";
    }

    std::filesystem::path data_;
};

const std::string kResultWatch =
    "/HUD/TaskText,/LevelCompleteCanvas,/LevelCompleteCanvas/Heading,/LevelCompleteCanvas/ResultHeading,"
    "/LevelCompleteCanvas/XpText,/LevelCompleteCanvas/MoneyText,/LevelCompleteCanvas/Stars/Star5,"
    "/LevelCompleteCanvas/KillsText,/PasserBy/ChatBubble/Text,/Buyer/ChatBubble/Text";

TEST_F(Level1Test, TheLevelScriptDeliversThePackageAndSavesTheResult) {
    // The level's script starts at the menu; 1100 frames end on the level-complete screen.
    const auto r = Play(kContent + "/input/level1.json", 1100, kResultWatch, "");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto tasks = r.LinesWith("/HUD/TaskText:");
    ASSERT_EQ(tasks.size(), 3u) << r.out;
    EXPECT_NE(tasks[0].find("Find and collect the package"), std::string::npos);
    EXPECT_NE(tasks[1].find("Deliver the package to the buyer"), std::string::npos);
    EXPECT_NE(tasks[2].find("package delivered"), std::string::npos);
    EXPECT_EQ(r.LinesWith("/LevelCompleteCanvas shown").size(), 1u);
    EXPECT_EQ(r.LinesWith("/LevelCompleteCanvas/Heading: Delivered").size(), 1u);
    EXPECT_EQ(r.LinesWith("/LevelCompleteCanvas/ResultHeading: That Was Amazing!!!").size(), 1u);
    EXPECT_EQ(r.LinesWith("/LevelCompleteCanvas/Stars/Star5 shown").size(), 1u);
    // The burst at the drone over the track brings it down, and the kill reaches the result.
    const auto kills = r.LinesWith("/LevelCompleteCanvas/KillsText: ");
    ASSERT_EQ(kills.size(), 1u) << r.out;
    EXPECT_GE(std::stoi(kills[0].substr(kills[0].rfind(' ') + 1)), 1) << kills[0];
    EXPECT_EQ(r.LinesWith("player record in").size(), 1u);
    // On the way the script greets the passer-by, who answers with one of its lines; at the
    // hand-over the buyer, whom the player came close to, tells its mood: delighted.
    const auto greeting = r.LinesWith("/PasserBy/ChatBubble/Text: ");
    ASSERT_EQ(greeting.size(), 1u) << r.out;
    const bool known = greeting[0].ends_with("Nice day for a run!") || greeting[0].ends_with("Hm. Busy, busy.") ||
                       greeting[0].ends_with("You again? Shoo!") || greeting[0].ends_with("Watch where you're going!");
    EXPECT_TRUE(known) << greeting[0];
    EXPECT_LT(r.out.find(greeting[0]), r.out.find(tasks[2]));
    const auto mood = r.LinesWith("/Buyer/ChatBubble/Text: ");
    ASSERT_EQ(mood.size(), 1u) << r.out;
    EXPECT_TRUE(mood[0].ends_with("Wow, already here? You're a star!")) << mood[0];
    EXPECT_GT(r.out.find(mood[0]), r.out.find(tasks[2]));

    auto record = Record();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->levelStar[0], 5);
    EXPECT_EQ(record->levelNumber, 1);
    EXPECT_GT(record->playerXp, 0.0f);
    EXPECT_EQ(record->levelXp[0], record->playerXp);
    EXPECT_EQ(r.LinesWith("/LevelCompleteCanvas/XpText: " + engine::FloatText(record->playerXp).str()).size(), 1u);
    EXPECT_EQ(r.LinesWith("/LevelCompleteCanvas/MoneyText: " + std::to_string(record->playerMoney)).size(), 1u);

    // The record's cloud copy, as the text a person finds in the data folder.
    const std::string cloud = CloudText();
    EXPECT_EQ(cloud.rfind(Totals(*record) + "1|5|", 0), 0u) << cloud.substr(0, 40);
    EXPECT_EQ(std::count(cloud.begin(), cloud.end(), '|'), 2001);
    // The second copy: the record set in content, with twice the time left as its XP.
    const auto copy = SaveSystem::ReadRecord((data_ / "saves" / "playerCopy.bin").string());
    ASSERT_TRUE(copy);
    EXPECT_GT(copy->playerXp, 0.0f);
    EXPECT_EQ(copy->playerMoney, 0);
    EXPECT_EQ(copy->levelStar, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(copy->levelNumber, 0);

    // A second delivery adds to the totals and keeps the best of the level.
    const auto again = Play(kContent + "/input/level1.json", 1100, kResultWatch, "");
    ASSERT_EQ(again.exitCode, 0) << again.out;
    auto second = Record();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->playerXp, 2 * record->playerXp);
    EXPECT_EQ(second->playerMoney, 2 * record->playerMoney);
    EXPECT_EQ(second->levelStar[0], 5);
    EXPECT_EQ(second->levelXp[0], record->levelXp[0]);
    EXPECT_EQ(CloudText().rfind(Totals(*second), 0), 0u) << "the cloud copy follows the record";
}

TEST_F(Level1Test, AWalkSprintJumpAndDropEndsBelowTheTowerWithOneHardLanding) {
    const auto r = Play(kFixtures + "/input/walk-sprint-jump-drop.json", 400, "/Player,/Effects/PlayerDamageVolume");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const glm::vec3 end = End(r);
    EXPECT_NEAR(end.x, 8.0f, 0.5f);
    EXPECT_GT(end.z, 21.0f) << "off the tower's far edge";
    EXPECT_LT(end.y, 0.05f) << "on the ground below";
    // The damage effect shows once at the level's start (hidden after 0.36 s) and once for the landing.
    EXPECT_EQ(r.LinesWith("/Effects/PlayerDamageVolume shown").size(), 2u) << r.out;
    EXPECT_EQ(r.LinesWith("/Effects/PlayerDamageVolume hidden").size(), 2u) << r.out;
}

TEST_F(Level1Test, RunningAtTheBoxEndsOnTopOfIt) {
    const glm::vec3 end = End(Play(kFixtures + "/input/parkour-box.json", 300, "/Player"));
    EXPECT_NEAR(end.y, 1.0f, 0.05f);
    EXPECT_GT(end.z, 23.7f);
    EXPECT_LT(end.z, 27.0f);
}

TEST_F(Level1Test, RunningAtTheLowWallLandsBeyondIt) {
    const glm::vec3 end = End(Play(kFixtures + "/input/parkour-vault.json", 300, "/Player"));
    EXPECT_GT(end.z, 16.3f);
    EXPECT_LT(end.y, 0.05f);
}

TEST_F(Level1Test, StandingAtAnObstacleAndPressingJumpMovesNothing) {
    const auto quiet = Play(kFixtures + "/input/parkour-stand.json", 155, "/Player");  // stopped, before the press
    const auto pressed = Play(kFixtures + "/input/parkour-stand.json", 300, "/Player");
    EXPECT_EQ(End(pressed), End(quiet));
    EXPECT_LT(End(pressed).y, 0.05f);
}

}  // namespace
}  // namespace courier::test
