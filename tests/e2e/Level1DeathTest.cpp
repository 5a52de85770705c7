// Dying in level 1 as a player would: running back into the electric fence empties the
// bar, the dying effect shows and 2.5 s later the game-over screen opens and time stops.
#include <gtest/gtest.h>

#include "support/RunCourier.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

const std::string kFixtures = COURIER_TEST_FIXTURES;

TEST(Level1DeathTest, RunningIntoTheFenceEndsOnTheGameOverScreen) {
    const auto data = MakeTempDir("e2e-death");
    const auto r = RunCourier({"--headless", "--scene", "1", "--frames", "400", "--data-dir", data.string(), "--input",
                               kFixtures + "/input/run-into-fence.json", "--watch",
                               "/GameOverCanvas,/HealthHud/HealthChangeText,/HealthEffects/TryAgainVolume,/Player/Bag,/HUD/TimerText"});
    std::filesystem::remove_all(data);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto text = r.LinesWith("/HealthHud/HealthChangeText: -100");
    const auto dying = r.LinesWith("/HealthEffects/TryAgainVolume shown");
    const auto over = r.LinesWith("/GameOverCanvas shown");
    ASSERT_EQ(text.size(), 1u) << r.out;
    ASSERT_EQ(dying.size(), 1u) << r.out;
    ASSERT_EQ(over.size(), 1u) << r.out;
    EXPECT_EQ(r.LinesWith("/Player/Bag shown").size(), 0u);
    // "[   2.78s] ..." : the screen comes 2.5 s after the death.
    auto seconds = [](const std::string& line) { return std::stof(line.substr(line.find('[') + 1)); };
    EXPECT_NEAR(seconds(over[0]) - seconds(dying[0]), 2.5f, 0.03f) << r.out;
    // Time stops with the screen: the countdown shows nothing new after it.
    for (const std::string& l : r.LinesWith("/HUD/TimerText: ")) EXPECT_LE(seconds(l), seconds(over[0]) + 0.03f) << l;
}

}  // namespace
}  // namespace courier::test
