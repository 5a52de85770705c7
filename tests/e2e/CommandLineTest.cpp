#include <gtest/gtest.h>

#include "support/RunCourier.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

TEST(CommandLine, HeadlessRunsTheFramesItIsGivenAndExitsCleanly) {
    const auto data = MakeTempDir("e2e");
    const auto r = RunCourier({"--headless", "--frames", "5", "--data-dir", data.string()});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.LinesWith("5 frames of scene").size(), 1u) << r.out;
    std::filesystem::remove_all(data);
}

TEST(CommandLine, StatsPrintTheFrameTimePercentilesOfTheFramesRun) {
    const auto data = MakeTempDir("e2e");
    const auto r = RunCourier({"--headless", "--frames", "12", "--stats", "--data-dir", data.string()});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    const auto lines = r.LinesWith("courier: frame ms p50 ");
    ASSERT_EQ(lines.size(), 1u) << r.out;
    EXPECT_NE(lines[0].find(" over 12 frames, "), std::string::npos) << lines[0];
    std::filesystem::remove_all(data);
}

TEST(CommandLine, MistakesAreRefusedWithUsage) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"--frames", "-3"}, {"--bogus"}, {"--fixed-dt", "0"}}) {
        const auto r = RunCourier(args);
        EXPECT_EQ(r.exitCode, 2) << r.out;
        EXPECT_FALSE(r.LinesWith("usage: courier").empty()) << r.out;
    }
}

TEST(CommandLine, AnUnknownSceneIsAClearError) {
    const auto data = MakeTempDir("e2e");
    const auto r = RunCourier({"--headless", "--scene", "Nowhere", "--frames", "1", "--data-dir", data.string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(r.LinesWith("cannot load scene \"Nowhere\"").empty()) << r.out;
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace courier::test
