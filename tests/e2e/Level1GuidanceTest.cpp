// Level 1's guidance as a player meets it through the game program: the tutorial tip, the
// objective arrow and what it points at, the drones' minimap markers (spawned ones too)
// and the hints of the tooltip box.
#include <gtest/gtest.h>

#include "support/RunCourier.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

const std::string kFixtures = COURIER_TEST_FIXTURES;
const std::string kContent = COURIER_CONTENT_DIR;
const std::string kHints = "/GuidanceHUD/ToolTip,/GuidanceHUD/ToolTip/Text";

class Level1GuidanceTest : public ::testing::Test {
protected:
    void SetUp() override { data_ = MakeTempDir("e2e-guidance"); }
    void TearDown() override { std::filesystem::remove_all(data_); }
    RunResult Play(const std::string& script, int frames, const std::string& watch, const std::string& scene = "1") {
        return PlayScript(data_.string(), script, frames, watch, scene);
    }
    // The line's place in the output, or npos.
    static size_t At(const RunResult& r, const std::string& part) { return r.out.find(part); }
    std::filesystem::path data_;
};

TEST_F(Level1GuidanceTest, TheLevelScriptShowsTheTipTheDroneMarkersAndTheArrowFollowsThePackageThenTheZoneUntilTheHandOver) {
    const auto r = Play(kContent + "/input/level1.json", 1100,
                        "/GuidanceHUD/TutorialTip,/ObjectiveIndicator/Arrow,/Package,/DeliveryZone,/GuidanceHUD/Minimap,/HUD/TaskText,"
                        "/Drones/StandDrone/MinimapMarker,/SpawnSite/SpawnZone/Drone/MinimapMarker",
                        "");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    for (const char* shown : {"/GuidanceHUD/TutorialTip shown", "/ObjectiveIndicator/Arrow shown", "/Package shown",
                              "/GuidanceHUD/Minimap shown", "/Drones/StandDrone/MinimapMarker shown",
                              "/SpawnSite/SpawnZone/Drone/MinimapMarker shown"})
        EXPECT_EQ(r.LinesWith(shown).size(), 1u) << shown << "\n" << r.out;
    // The arrow's targets: the package until the pick-up, then the zone until the hand-over,
    // when the arrow goes too and stays gone.
    const size_t pickUp = At(r, "/Package hidden"), zone = At(r, "/DeliveryZone shown"), handOver = At(r, "/DeliveryZone hidden");
    ASSERT_NE(handOver, std::string::npos) << r.out;
    EXPECT_LT(pickUp, zone);
    EXPECT_LT(zone, handOver);
    EXPECT_EQ(r.LinesWith("/ObjectiveIndicator/Arrow hidden").size(), 1u) << r.out;
    EXPECT_GT(At(r, "/ObjectiveIndicator/Arrow hidden"), zone);
    // The tip's start was counted.
    EXPECT_NE(ReadText(data_ / "prefs.txt").find("i Tips 1\n"), std::string::npos);
}

TEST_F(Level1GuidanceTest, AStandingJumpAtTheFirstBoxAndAnEmptyMagazineEachShowTheirHintForAWhile) {
    const auto stand = Play(kFixtures + "/input/parkour-stand.json", 400, kHints);
    ASSERT_EQ(stand.exitCode, 0) << stand.out;
    EXPECT_EQ(stand.LinesWith("/GuidanceHUD/ToolTip shown").size(), 1u) << stand.out;
    EXPECT_EQ(stand.LinesWith("ToolTip/Text: press Jump button while Moving forward to climb up.").size(), 1u) << stand.out;
    EXPECT_EQ(stand.LinesWith("/GuidanceHUD/ToolTip hidden").size(), 1u) << "3 s later\n" << stand.out;

    const auto fire = Play(kFixtures + "/input/aim-and-fire.json", 600, kHints);
    ASSERT_EQ(fire.exitCode, 0) << fire.out;
    EXPECT_EQ(fire.LinesWith("ToolTip/Text: No Ammo. Wait for auto-reload.").size(), 1u) << fire.out;
    EXPECT_EQ(fire.LinesWith("/GuidanceHUD/ToolTip hidden").size(), 1u) << fire.out;
}

}  // namespace
}  // namespace courier::test
