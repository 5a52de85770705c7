// Level 1's rifle and camera as a player meets them through the game program: aiming and
// firing with the mouse buttons, the count on the screen, and turning the camera.
#include <regex>

#include <gtest/gtest.h>

#include "support/RunCourier.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

const std::string kFixtures = COURIER_TEST_FIXTURES;

class Level1GunTest : public ::testing::Test {
protected:
    void SetUp() override { data_ = MakeTempDir("e2e-gun"); }
    void TearDown() override { std::filesystem::remove_all(data_); }
    RunResult Play(const std::string& script, int frames, const std::string& watch) {
        return RunCourier({"--headless", "--scene", "1", "--frames", std::to_string(frames), "--data-dir", data_.string(),
                           "--input", kFixtures + "/input/" + script, "--watch", watch});
    }
    std::filesystem::path data_;
};

TEST_F(Level1GunTest, AimingAndFiringEmptiesTheMagazineOnTheScreenAndItFillsAgain) {
    const auto r = Play("aim-and-fire.json", 600, "/HUD/BulletText,/HUD/Crosshair,/AimCamera,/Player/AimPivot/Rifle");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::vector<int> counts;
    const std::regex line(R"(/HUD/BulletText: (\d+))");
    for (const std::string& l : r.LinesWith("/HUD/BulletText: ")) {
        std::smatch m;
        ASSERT_TRUE(std::regex_search(l, m, line)) << l;
        counts.push_back(std::stoi(m[1]));
    }
    // 30 down to 0 one shot at a time, then back up to 30 one bullet at a time.
    std::vector<int> expected;
    for (int n = 30; n >= 0; --n) expected.push_back(n);
    for (int n = 1; n <= 30; ++n) expected.push_back(n);
    EXPECT_EQ(counts, expected) << r.out;
    for (const char* shown : {"/HUD/Crosshair", "/AimCamera", "/Player/AimPivot/Rifle"}) {
        EXPECT_EQ(r.LinesWith(std::string(shown) + " shown").size(), 1u) << shown;
        EXPECT_EQ(r.LinesWith(std::string(shown) + " hidden").size(), 1u) << shown;
    }
}

TEST_F(Level1GunTest, TheMouseAndTheRightStickTurnTheCamera) {
    const auto r = Play("look-mouse-then-stick.json", 100, "/MainCamera");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::smatch m;
    const std::regex at(R"(/MainCamera at \(([-\d.]+), ([-\d.]+), ([-\d.]+)\))");
    ASSERT_TRUE(std::regex_search(r.out, m, at)) << r.out;
    // 30 degrees by mouse and 60 by stick: the camera has swung from behind the player
    // (z -4) round to its left, looking along +x (pulled in by the wall there).
    EXPECT_LT(std::stof(m[1]), -1.0f) << r.out;
    EXPECT_NEAR(std::stof(m[3]), -0.6f, 0.3f) << r.out;
}

}  // namespace
}  // namespace courier::test
