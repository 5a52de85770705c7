// The menu's rate panel played as a player would: hidden at the first start, shown at the
// second, and its quit button ends the game there and then.
#include <fstream>

#include <gtest/gtest.h>

#include "support/RunCourier.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

TEST(MenuPrompts, TheSecondStartShowsTheRatePanelAndItsQuitButtonEndsTheRun) {
    const auto data = MakeTempDir("e2e-rate");
    const std::vector<std::string> common{"--headless", "--data-dir", data.string(), "--watch", "/RateCanvas"};
    auto args = common;
    args.insert(args.end(), {"--frames", "10"});
    auto first = RunCourier(args);
    EXPECT_EQ(first.exitCode, 0) << first.out;
    EXPECT_EQ(first.LinesWith("/RateCanvas shown").size(), 0u) << first.out;

    const auto script = data / "quit.json";
    std::ofstream(script) << R"({"description": "from Later over to Quit game, and press it", "entries": [
      {"time": 0.5, "keysDown": ["RightArrow"]}, {"time": 0.6, "keysUp": ["RightArrow"]},
      {"time": 0.8, "keysDown": ["Return"]}, {"time": 0.9, "keysUp": ["Return"]}]})";
    args = common;
    args.insert(args.end(), {"--frames", "300", "--input", script.string()});
    auto second = RunCourier(args);
    EXPECT_EQ(second.exitCode, 0) << second.out;
    EXPECT_EQ(second.LinesWith("/RateCanvas shown").size(), 1u) << second.out;
    EXPECT_EQ(second.LinesWith("300 frames").size(), 0u) << "the game ended before its frames ran out\n" << second.out;
    EXPECT_EQ(second.LinesWith("courier: the game quit").size(), 1u) << second.out;
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace courier::test
