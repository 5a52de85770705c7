/*
 * Runs the game program with different arguments and judges it by its exit code and the lines it
 * prints. The tests expect 0 for a run that finishes, 1 for a scene or data folder that cannot be
 * used, and 2 for bad arguments. Runs that are meant to get past the arguments are given a
 * temporary data folder, which the test removes at its end.
 */
#include <gtest/gtest.h>

#include "support/RunCourier.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

TEST(CommandLine, HeadlessRunsTheFramesItIsGivenAndExitsCleanly) {
    const auto data = MakeTempDir("e2e");
    const auto r = RunCourier({"--headless", "--frames", "5", "--data-dir", data.string()});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    // The summary must appear exactly once and name the number of frames asked for.
    EXPECT_EQ(r.LinesWith("5 frames of scene").size(), 1u) << r.out;
    std::filesystem::remove_all(data);
}

TEST(CommandLine, StatsPrintTheFrameTimePercentilesOfTheFramesRun) {
    const auto data = MakeTempDir("e2e");
    const auto r = RunCourier({"--headless", "--frames", "12", "--stats", "--data-dir", data.string()});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    const auto lines = r.LinesWith("courier: frame ms p50 ");
    // An ASSERT, because the next check reads lines[0], which an empty result does not have.
    ASSERT_EQ(lines.size(), 1u) << r.out;
    EXPECT_NE(lines[0].find(" over 12 frames, "), std::string::npos) << lines[0];
    std::filesystem::remove_all(data);
}

TEST(CommandLine, MistakesAreRefusedWithUsage) {
    // An empty folder or scene name once passed silently (the empty data folder wrote to the
    // real save folder).
    for (const auto& args : std::vector<std::vector<std::string>>{{"--frames", "-3"},
                                                                  {"--bogus"},
                                                                  {"--fixed-dt", "0"},
                                                                  {"--data-dir", ""},
                                                                  {"--content", ""},
                                                                  {"--scene", ""},
                                                                  {"--window", "800"},
                                                                  {"--window", "10x10"}}) {
        // Each set runs alone, so a refusal can only come from that one option. "800" lacks the
        // second number, while "10x10" has the right form and must be refused all the same.
        const auto r = RunCourier(args);
        EXPECT_EQ(r.exitCode, 2) << r.out;
        EXPECT_FALSE(r.LinesWith("usage: courier").empty()) << r.out;
    }
}

TEST(CommandLine, AnUnknownSceneIsAClearError) {
    const auto data = MakeTempDir("e2e");
    // A 300-byte name once made a file check throw and abort the game.
    for (const std::string& scene : {std::string("Nowhere"), std::string(300, 's')}) {
        const auto r = RunCourier({"--headless", "--scene", scene, "--frames", "1", "--data-dir", data.string()});
        EXPECT_EQ(r.exitCode, 1) << r.out;
        // The message has to quote the whole name, so the 300-letter case also fails if the name
        // is cut short.
        EXPECT_FALSE(r.LinesWith("cannot load scene \"" + scene + "\"").empty()) << r.out;
    }
    std::filesystem::remove_all(data);
}

// A folder where the record belongs once aborted the game at exit, and a data folder that
// cannot be examined threw inside the level, then failed every frame.
TEST(CommandLine, AnOddDataFolderIsOneClearErrorAndNeverAnAbort) {
    const auto data = MakeTempDir("e2e");
    // The record is kept under this name, so a directory here blocks it. The level must still run
    // its 5 frames and exit with 0, reporting the problem once.
    std::filesystem::create_directory(data / "Player.text");
    const auto r = RunCourier({"--headless", "--scene", "1", "--frames", "5", "--data-dir", data.string()});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.LinesWith("cannot be used: it is a folder, not a file").size(), 1u) << r.out;
    EXPECT_EQ(r.LinesWith("5 frames of scene").size(), 1u) << r.out;

    // Common Linux file systems allow 255 bytes for one name, so 300 letters bring the system's
    // own "File name too long", which the message must carry.
    const std::string tooLong = (data / std::string(300, 'd')).string();
    const auto refused = RunCourier({"--headless", "--scene", "1", "--frames", "5", "--data-dir", tooLong});
    EXPECT_EQ(refused.exitCode, 1) << refused.out;
    // Five frames were asked for, so a single error line shows that the failure is not repeated
    // frame by frame.
    EXPECT_EQ(refused.LinesWith("error: ").size(), 1u) << refused.out;
    EXPECT_EQ(refused.LinesWith("the data folder " + tooLong + " cannot be used (File name too long)").size(), 1u)
        << refused.out;
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace courier::test
