// Both drone variants, point by point where they differ: shooting range and first shot,
// engagement, facing and approach, the muzzle, the death and its effect, bullets that stay
// in the trigger; and what they share: separation, the leash and stopped time.
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/math/Vec.h"
#include "game/enemies/DroneFixture.h"

namespace courier::test {
namespace {

using EnemyDroneTest = DroneFixture;

// Pairs of distances bracket a range from both sides (5.9 and 6.1, 6.9 and 7.1), so a changed
// range fails a case. The grouped cases keep the player in range and move the zone away instead,
// which holds back the armed drone but not the plain one.
TEST_F(EnemyDroneTest, EachVariantShootsWithinItsOwnRangeAndAfterItsOwnFirstDelay) {
    struct Case {
        const char* what;
        const char* prefab;
        bool standAlone;
        float playerDistance;  // along +z from the drone at the origin
        bool zoneFar;          // grouped: the zone stands 25 units from the player
        int firstShotFrame;    // at 1/64 s a frame; -1: none in 3 s
    };
    const Case cases[] = {
        {"plain, in range: its first frame fires", "Drone", true, 5.9f, false, 1},
        {"plain, just out of its 6", "Drone", true, 6.1f, false, -1},
        {"armed, in range: after a whole interval engaged", "ArmedDrone", true, 6.9f, false, 64},
        {"armed, just out of its 7", "ArmedDrone", true, 7.1f, false, -1},
        {"plain grouped, zone far: fires all the same", "Drone", false, 5.0f, true, 1},
        {"armed grouped, zone far: not engaged, no shot", "ArmedDrone", false, 5.0f, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string drone = Drone("D", c.prefab, c.standAlone ? glm::vec3(0) : glm::vec3(0, 0, 20 + c.playerDistance), c.standAlone);
        if (c.standAlone) {
            Load(PlayerAt({0, 0, c.playerDistance}) + "," + drone);
        } else {
            // Zone 25 units behind the player; the drone hangs under it at the given distance.
            Load(PlayerAt({0, 0, c.playerDistance}) + "," + Zone({0, 0, c.playerDistance - 25.0f}, drone));
            // With the player at 5 the zone stands at z = -20, and a local z of 20 brings the
            // drone back to the origin, 5 from the player. This replaces the position from the
            // scene text.
            Find("/Zone/D").transform().SetLocalPosition({0, 0, 25.0f - c.playerDistance});
        }
        EXPECT_EQ(FramesToFirstShot(192), c.firstShotFrame);
    }
}

TEST_F(EnemyDroneTest, AnArmedDroneThatLostThePlayerPicksUpItsShotTimerWhereItStood) {
    Load(PlayerAt({0, 0, 5}) + "," + Drone("D", "ArmedDrone", {0, 0, 0}, true));
    Step(38, kExact);  // 0.59 s in range
    Find("/Player").transform().SetPosition({0, 0, 10});  // engaged, out of range
    Step(100, kExact);
    ASSERT_EQ(Shots(), 0);
    Find("/Player").transform().SetPosition({0, 0, 5});
    // 38 frames before the gap and 26 after it make 64, the armed drone's whole interval. A timer
    // reset on losing range would give 64 here, and one that ran on through the 100 frames would
    // have been full before the player came back.
    EXPECT_EQ(FramesToFirstShot(64), 26) << "the remaining 0.41 s";
}

TEST_F(EnemyDroneTest, ThePlainDroneTiltsTowardTheChestAndTheArmedOneFacesLevelWithItsGunAndAim) {
    struct Case {
        const char* prefab;
        float playerX;
        bool turns;
        glm::vec3 facing;  // expected forward when it turns
    };
    // The drone stands at height 3 and the plain one aims at height 1.2, so over 10 units it looks
    // down by 1.8: forward is about (0.984, -0.177, 0). The armed drone is just as high but is
    // expected to keep y at 0.
    const float tilt = std::atan2(1.2f - 3.0f, 10.0f);
    const Case cases[] = {
        {"Drone", 10.0f, true, {std::cos(tilt), std::sin(tilt), 0.0f}},
        {"Drone", 16.0f, false, {}},
        {"ArmedDrone", 10.0f, true, {1, 0, 0}},
        {"ArmedDrone", 15.5f, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefab) + " with the player " + std::to_string(c.playerX) + " away");
        Load(PlayerAt({c.playerX, 0, 0}) + "," + Drone("D", c.prefab, {0, 3, 0}, true));
        Step(2, kExact);
        const glm::vec3 forward = Find("/D").transform().forward();
        if (c.turns) {
            EXPECT_NEAR(forward.x, c.facing.x, 1e-4f);
            EXPECT_NEAR(forward.y, c.facing.y, 1e-4f);
            EXPECT_NEAR(forward.z, c.facing.z, 1e-4f);
        } else {
            EXPECT_NEAR(forward.z, 1.0f, 1e-6f) << "still as placed";
        }
        EXPECT_EQ(Find("/D").transform().position(), glm::vec3(0, 3, 0)) << "a stand-alone drone never approaches";
        // The turns flag serves as the expected engagement too: gun out and Aim set with the
        // player 10 away, both off at 15.5.
        if (std::string(c.prefab) == "ArmedDrone") {
            EXPECT_EQ(Find("/D/Gun").activeSelf(), c.turns);
            EXPECT_EQ(Get<engine::Animator>("/D").GetBool("Aim"), c.turns);
        }
    }
}

TEST_F(EnemyDroneTest, GroupedDronesCloseInToFiveOrSevenUnitsWhileTheirZoneIsNear) {
    struct Case {
        const char* prefab;
        float zoneToPlayer;
        float stopsAt;  // < 0: does not move
    };
    // The plain drone with its zone at exactly 15 must stay put, so the limit itself already
    // counts as far.
    const Case cases[] = {{"Drone", 10.0f, 5.0f}, {"ArmedDrone", 10.0f, 7.0f}, {"Drone", 15.0f, -1}, {"ArmedDrone", 15.5f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefab) + ", zone " + std::to_string(c.zoneToPlayer) + " from the player");
        // The drone starts 10 units from the player, level with the plain drone's aim point.
        const float height = std::string(c.prefab) == "Drone" ? 1.2f : 0.0f;
        Load(PlayerAt({0, 0, 0}) + "," + Zone({c.zoneToPlayer, 0, 0}, Drone("D", c.prefab, {0, 0, 0}, false)));
        // A world position, so the drone starts at the same place wherever its zone is, and the
        // zone's distance alone decides whether it approaches.
        Find("/Zone/D").transform().SetPosition({10, height, 0});
        Step(3 * 64, kExact);
        const glm::vec3 at = Find("/Zone/D").transform().position();
        const float d = engine::Vec::Distance(at, glm::vec3(0));
        if (c.stopsAt < 0) {
            EXPECT_EQ(at, glm::vec3(10, height, 0));
        } else {
            // Movement ends with the first frame that brings the drone to its threshold. At 5
            // units a second a frame covers 5/64 = 0.078, so the plain drone rests between 4.92
            // and 5 and the armed one between 6.92 and 7.
            EXPECT_LE(d, c.stopsAt);
            EXPECT_GT(d, c.stopsAt - 5.0f / 64.0f) << "one frame's approach at most past the threshold";
            EXPECT_NEAR(at.y, height, 1e-3f) << "straight at its aim point";
        }
    }
}

TEST_F(EnemyDroneTest, ProjectilesLeaveThePlainDroneItselfAndTheArmedDronesMuzzleAimedAtThePlayer) {
    // Both drones are 5 from the player: A by 3 along x and 4 along z, P by 3 in height and 4
    // along z. The plain one fires at once while the armed one waits out its interval, so the
    // shots can be examined one after the other.
    Load(PlayerAt({3, 0, 4}) + "," + Drone("A", "ArmedDrone", {0, 0, 0}, true) + "," + Drone("P", "Drone", {3, 3, 8}, true));
    Step(1, kExact);
    // The plain drone is 5 from the player: its first frame fires, from where it is, turned as it is.
    engine::GameObject* plainShot = nullptr;
    for (engine::GameObject* g : engine().activeScene().rootObjects())
        if (g->name() == "EnemyProjectile" && g->activeSelf()) plainShot = g;
    ASSERT_NE(plainShot, nullptr);
    const engine::Transform& plain = Find("/P").transform();
    EXPECT_NEAR(engine::Vec::Distance(plainShot->transform().position(), plain.position() + glm::vec3(0, 0, 5.0f / 64.0f)), 0.0f, 1e-5f)
        << "nudged along +z by speed x frame time";
    EXPECT_NEAR(glm::dot(plainShot->transform().forward(), plain.forward()), 1.0f, 1e-5f);
    // FramesToFirstShot looks for any active projectile among the root objects, so the plain drone
    // and its shot must be out of the way, or the wait for the armed drone's shot would end at
    // once.
    engine::Object::Destroy(*plainShot);
    Find("/P").SetActive(false);

    const engine::Transform& muzzle = Find("/A/Muzzle").transform();
    const glm::vec3 aim = glm::vec3(3, 1, 4) - muzzle.position();
    EXPECT_NEAR(glm::dot(muzzle.forward(), aim / engine::Vec::Magnitude(aim)), 1.0f, 1e-5f) << "at (player x, own height + 1, player z)";
    // One frame was stepped above, so the shot due in the armed drone's 64th frame comes 63 frames
    // from here.
    ASSERT_EQ(FramesToFirstShot(64), 63);
    engine::GameObject* shot = nullptr;
    for (engine::GameObject* g : engine().activeScene().rootObjects())
        if (g->name() == "EnemyProjectile" && g->activeSelf()) shot = g;
    ASSERT_NE(shot, nullptr);
    EXPECT_NEAR(engine::Vec::Distance(shot->transform().position(), muzzle.position() + glm::vec3(0, 0, 5.0f / 64.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(shot->transform().forward(), muzzle.forward()), 1.0f, 1e-4f);
}

TEST_F(EnemyDroneTest, ADroneCountsOneKillAtItsFirstDyingStepAndItsBurstComesAtOnceOrAtTheEnd) {
    struct Case {
        const char* prefab;
        bool burstAtOnce;
    };
    for (const Case& c : {Case{"Drone", true}, Case{"ArmedDrone", false}}) {
        SCOPED_TRACE(c.prefab);
        Load(PlayerAt({0, 0, 100}) + "," + Drone("D", c.prefab, {0, 0, 0}, true));
        // Clears the count after loading, so that the check for exactly one kill is not fed by the
        // case before.
        engine::Prefs::DeleteAll();
        Step(1, kExact);
        const glm::vec3 centre = std::string(c.prefab) == "Drone" ? glm::vec3(0) : glm::vec3(0, 1, 0);
        AddBullet(centre);
        AddBullet(centre);  // two in one frame: still one kill
        ASSERT_TRUE(StepUntil([&] { return Kills() > 0; }, 10, kExact));
        EXPECT_TRUE(Find("/D/KillMarker").activeSelf());
        EXPECT_EQ(Bursts(), c.burstAtOnce ? 1 : 0);
        // StepUntil stops in the first dying frame, so 11 more make 12. 12/64 = 0.1875 s is still
        // short of 0.2 s; the 13th frame brings 0.203 s and removes the drone.
        Step(11, kExact);  // 12 of the 13 dying frames that use up 0.2 s
        EXPECT_TRUE(Alive("/D"));
        EXPECT_EQ(Bursts(), c.burstAtOnce ? 1 : 0);
        Step(1, kExact);
        EXPECT_FALSE(Alive("/D"));
        EXPECT_EQ(Bursts(), 1);
        EXPECT_EQ(Kills(), 1);
    }
}

TEST_F(EnemyDroneTest, ADroneWithoutAKillObjectDiesWithoutCounting) {
    Load(PlayerAt({0, 0, 100}) + "," + Drone("D", "Drone", {0, 0, 0}, true, R"("enemyDestroyGameobj": null)"));
    Step(1, kExact);
    AddBullet({0, 0, 0});
    Step(20, kExact);
    EXPECT_FALSE(Alive("/D"));
    EXPECT_EQ(Bursts(), 1);
    // Passes both when the key was never written and when it holds 0.
    EXPECT_FALSE(engine::Prefs::HasKey("EnemyDestroyed") && Kills() != 0);
}

TEST_F(EnemyDroneTest, ABulletStayingInTheTriggerHitsThePlainDroneAgainButNotTheArmedOne) {
    for (const char* prefab : {"Drone", "ArmedDrone"}) {
        SCOPED_TRACE(prefab);
        // With 2 health one hit is not enough, so a kill in the single frame below means the same
        // bullet counted twice: once on entering and once on staying.
        Load(PlayerAt({0, 0, 100}) + "," + Drone("D", prefab, {0, 0, 0}, true, R"("health": 2)"));
        engine::Prefs::DeleteAll();
        Step(1, kExact);
        AddBullet(std::string(prefab) == "Drone" ? glm::vec3(0) : glm::vec3(0, 1, 0));
        Step(1, 0.045f);  // two physics steps: entered, then stayed
        EXPECT_EQ(Kills(), std::string(prefab) == "Drone" ? 1 : 0);
    }
}

TEST_F(EnemyDroneTest, EveryNeighbourPushesOnceAndDronesAtOnePointDoNotPushEachOther) {
    // Far from the player: nothing but separation moves them.
    Load(PlayerAt({0, 0, 200}) + "," + Drone("A", "Drone", {0, 5, 0}, true) + "," + Drone("B", "Drone", {1, 5, 0}, true) +
         "," + Drone("C", "Drone", {1, 5, 0}, true));
    Step(1, kExact);
    // Each neighbour drives A away at 0.5 units a second, so two give 2 x 0.5 / 64 = 0.0156 toward
    // -x in one frame. B and C share a point, so counting places instead of drones would give half
    // of that.
    EXPECT_NEAR(Find("/A").transform().position().x, -2.0f * 0.5f / 64.0f, 1e-6f) << "two neighbours, two pushes";

    Load(PlayerAt({0, 0, 200}) + "," + Drone("B", "Drone", {1, 5, 0}, true) + "," + Drone("C", "Drone", {1, 5, 0}, true));
    Step(10, kExact);
    // Between drones at the same point there is no direction to push in. Exact equality allows no
    // drift over ten frames and would also fail on a NaN from normalising a zero vector.
    EXPECT_EQ(Find("/B").transform().position(), glm::vec3(1, 5, 0));
    EXPECT_EQ(Find("/C").transform().position(), glm::vec3(1, 5, 0));
}

TEST_F(EnemyDroneTest, ADroneTwentyUnitsFromItsStartIsPutBackFifteenAwayOnTheSameLine) {
    Load(PlayerAt({0, 0, 200}) + "," + Drone("D", "Drone", {0, 5, 0}, true) + "," + Drone("E", "Drone", {0, 5, 50}, true));
    Step(1, kExact);
    Find("/D").transform().SetPosition({12, 5, 16});   // 20 away
    Find("/E").transform().SetPosition({0, 5, 36});    // 14 away
    Step(1, kExact);
    const glm::vec3 d = Find("/D").transform().position();
    // 20 away is cut to 15 on the line from the start (0, 5, 0): 12 x 15/20 = 9 and 16 x 15/20 =
    // 12. E, 14 from its start, is within the leash and must stay exactly where it was put.
    EXPECT_NEAR(d.x, 9.0f, 1e-5f);
    EXPECT_NEAR(d.y, 5.0f, 1e-5f);
    EXPECT_NEAR(d.z, 12.0f, 1e-5f);
    EXPECT_EQ(Find("/E").transform().position(), glm::vec3(0, 5, 36));
}

TEST_F(EnemyDroneTest, AtTimeScaleZeroDronesNeitherTurnNorMoveAndTheirTimersStandStill) {
    // A is about 10.4 from the player and its zone 5, so with time running it would turn and close
    // in. K has no health from the start, so it is dying from its first frame.
    Load(PlayerAt({3, 0, 4}) + "," + Zone({0, 0, 0}, Drone("A", "ArmedDrone", {0, 0, -6}, false)) + "," +
         Drone("K", "Drone", {0, 0, 100}, true, R"("health": 0)"));
    engine::Time::timeScale = 0.0f;
    Step(100, kExact);
    EXPECT_EQ(Shots(), 0);
    EXPECT_EQ(Find("/Zone/A").transform().position(), glm::vec3(0, 0, -6));
    EXPECT_NEAR(Find("/Zone/A").transform().forward().z, 1.0f, 1e-6f);
    EXPECT_EQ(Kills(), 1) << "the first dying step still counts";
    EXPECT_TRUE(Alive("/K")) << "but its removal timer stands";
    engine::Time::timeScale = 1.0f;
    // The 100 frames at scale 0 added nothing to the removal timer, so it still needs its full 0.2
    // s: 13 frames of 1/64 s.
    Step(13, kExact);
    EXPECT_FALSE(Alive("/K"));
}

TEST_F(EnemyDroneTest, AProjectileGoesAfterTenSecondsOrAtItsFirstHitOnAnythingButThePlayer) {
    auto projectile = [](const std::string& name, glm::vec3 at) {
        return R"({"prefab": "prefabs/EnemyProjectile.json", "name": ")" + name + R"(", "position": )" + Vec(at) + "}";
    };
    Load(projectile("Free", {0, 0, 0}) + "," + projectile("AtWall", {10, 0, 0}) + "," + projectile("AtPlayer", {20, 0, 0}) +
         R"(, {"name": "Wall", "position": [10, 0, 3], "components": [{"type": "BoxCollider", "size": [2, 2, 0.5]}]},
            {"name": "Player", "tag": "Player", "position": [20, 0, 3],
             "components": [{"type": "BoxCollider", "size": [2, 2, 0.5]}]},
            {"prefab": "prefabs/DroneBurst.json", "name": "Burst"})");
    Step(64, kExact);
    EXPECT_FALSE(Alive("/AtWall")) << "it flew into the wall";
    EXPECT_TRUE(Alive("/AtPlayer")) << "the player's health removes it, not the projectile";
    Step(63, kExact);
    EXPECT_TRUE(Alive("/Burst"));
    Step(1, kExact);
    EXPECT_FALSE(Alive("/Burst")) << "2 s";
    // Brings the total to 640 frames, exactly 10 s. The projectile survives that and goes in frame
    // 641, whereas the burst was already gone at exactly 2 s, in frame 128.
    Step(640 - 128, kExact);
    EXPECT_TRUE(Alive("/Free")) << "10 s is not yet past 10";
    Step(1, kExact);
    EXPECT_FALSE(Alive("/Free"));
}

}  // namespace
}  // namespace courier::test

namespace courier::test {
namespace {
TEST_F(EnemyDroneTest, ARifleBulletFlyingIntoADroneShootsItDown) {
    Load(PlayerAt({0, 0, 100}) + "," + Drone("D", "Drone", {0, 2, 6}, true) +
         R"(, {"prefab": "prefabs/Bullet.json", "name": "Shot", "position": [0, 2, 0]})");
    engine::Prefs::DeleteAll();
    // These frames have to hold the flight over 6 units and the 13 dying frames, so the kill has
    // to come by the 24th.
    Step(36, kExact);
    EXPECT_EQ(Kills(), 1);
    EXPECT_FALSE(Alive("/D"));
}
}  // namespace
}  // namespace courier::test
