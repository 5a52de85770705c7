// The game as a player meets it: each level's script starts at the main menu, picks the
// level, plays it to the delivery and presses Next; checked through what is printed
// (scene starts, task lines, the result) and the record file.
#include <fstream>

#include <gtest/gtest.h>

#include "game/progress/SaveSystem.h"
#include "support/RunCourier.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

const std::string kContent = COURIER_CONTENT_DIR;
// Comma-separated object paths. The checks search the output for the lines these produce, so a
// path dropped from here leaves its check with nothing to find.
const std::string kWatch = "/HUD/TaskText,/LevelCompleteCanvas,/LevelCompleteCanvas/ResultHeading,/LoadingScreen";

class WholeGameTest : public ::testing::Test {
protected:
    // A new folder for each test, but all runs within one test share it, so the record of one run
    // is there when the next starts.
    void SetUp() override { data_ = MakeTempDir("e2e-game"); }
    void TearDown() override { std::filesystem::remove_all(data_); }

    // Passes no scene, so the run begins at the menu. The script name is taken relative to the
    // content's input folder.
    RunResult Play(const std::string& script, int frames) {
        return RunCourier({"--headless", "--frames", std::to_string(frames), "--data-dir", data_.string(), "--input",
                           kContent + "/input/" + script, "--watch", kWatch});
    }
    std::optional<PlayerData> Record() { return SaveSystem::Deserialize(ReadText(data_ / "Player.text")); }
    // The index of the first line with `part`, or -1.
    static long LineOf(const std::vector<std::string>& lines, const std::string& part) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(part) != std::string::npos) return static_cast<long>(i);
        return -1;
    }

    std::filesystem::path data_;
};

TEST_F(WholeGameTest, EveryLevelPlaysFromTheMenuToItsResultAndNextLeadsOn) {
    struct Level {
        const char* script;
        int number;
        const char* next;  // the scene that Next leads to
    } levels[] = {{"level1.json", 1, "2"}, {"level2.json", 2, "3"}, {"level3.json", 3, "Menu"}};
    // The levels run in order on one data folder: levels 2 and 3 are its second and third start,
    // and each run adds to the record the earlier ones left.
    for (const Level& l : levels) {
        const auto r = Play(l.script, 1300);
        ASSERT_EQ(r.exitCode, 0) << r.out;
        // The closing quote in the search text ties the match to lines such as: scene "Menu"
        // started. Exactly three are expected, for the menu, the level and the scene after Next,
        // so an extra restart fails the test.
        const auto scenes = r.LinesWith("\" started");
        ASSERT_EQ(scenes.size(), 3u) << r.out;
        EXPECT_NE(scenes[0].find("scene \"Menu\" started"), std::string::npos) << scenes[0];
        EXPECT_NE(scenes[1].find("scene \"" + std::to_string(l.number) + "\" started"), std::string::npos) << scenes[1];
        EXPECT_NE(scenes[2].find(std::string("scene \"") + l.next + "\" started"), std::string::npos) << scenes[2];

        const auto tasks = r.LinesWith("/HUD/TaskText:");
        // At least three instead of exactly three, because the run goes on into the scene after
        // Next, which may print task lines of its own.
        ASSERT_GE(tasks.size(), 3u) << r.out;
        EXPECT_NE(tasks[0].find("Find and collect the package"), std::string::npos);
        EXPECT_NE(tasks[1].find("Deliver the package to the buyer"), std::string::npos);
        EXPECT_NE(tasks[2].find("package delivered"), std::string::npos);
        EXPECT_EQ(r.LinesWith("/LevelCompleteCanvas/ResultHeading: That Was Amazing!!!").size(), 1u) << r.out;
        // The loading screen shows for the level and again for Next.
        const auto lines = r.LinesWith("");
        EXPECT_LT(LineOf(lines, "/LoadingScreen shown"), LineOf(lines, scenes[1]));

        auto record = Record();
        ASSERT_TRUE(record) << l.script;
        EXPECT_EQ(record->levelNumber, l.number);
        // The lists count from 0 while levels count from 1: level 2 has its stars at index 1.
        EXPECT_EQ(record->levelStar[static_cast<size_t>(l.number - 1)], 5);
        EXPECT_GT(record->levelXp[static_cast<size_t>(l.number - 1)], 0.0f);
    }
}

TEST_F(WholeGameTest, AStoryRunFromTheMenuMovesOnToTheFirstLevelByItself) {
    const std::string script = (data_ / "story.json").string();
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before the game starts. It lies in the data folder and goes away with it in TearDown.
    std::ofstream(script) << R"({"entries": [
      {"time": 0.5, "scene": "Menu", "keysDown": ["DownArrow"], "comment": "from Play down to Story"},
      {"time": 0.6, "keysUp": ["DownArrow"]},
      {"time": 0.8, "keysDown": ["Return"]}, {"time": 0.9, "keysUp": ["Return"]},
      {"time": 2.8, "keysDown": ["Return"], "comment": "Prologue"}, {"time": 2.9, "keysUp": ["Return"]}]})";
    // Calls RunCourier directly because Play would put the content's input folder in front of the
    // script path. No watch list is needed, as only the scene starts are checked.
    const auto r = RunCourier({"--headless", "--frames", "300", "--data-dir", data_.string(), "--input", script});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto scenes = r.LinesWith("\" started");
    ASSERT_EQ(scenes.size(), 3u) << r.out;
    EXPECT_NE(scenes[1].find("scene \"Story\" started"), std::string::npos);
    // The script's last key is released at 2.9 seconds, while the story is on, so the change to
    // level 1 needs no further input.
    EXPECT_NE(scenes[2].find("scene \"1\" started"), std::string::npos);
}

}  // namespace
}  // namespace courier::test
