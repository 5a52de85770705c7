// Spawn zones: the group they make and where, the warning sound as the player comes and
// goes, the check for remaining drones and the fading removal, and stopped time.
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/DroneFixture.h"

namespace courier::test {
namespace {

// Each zone hangs under a site object next to a Beacon, so a test can see whether the whole site
// goes or the zone alone. The sound starts silent and stopped, so a rise in volume or a playing
// clip comes from the spawner.
class EnemySpawnerTest : public DroneFixture {
protected:
    // A zone under a site object; `extra` adds fields to the spawner, `children` objects under the zone.
    static std::string Site(const std::string& name, glm::vec3 at, const std::string& extra = "",
                            const std::string& children = "") {
        return R"({"name": ")" + name + R"(", "position": )" + Vec(at) + R"(, "children": [
            {"name": "Beacon"},
            {"name": "Zone", "tag": "EnemySpawner", "components": [
              {"type": "BoxCollider", "size": [4, 4, 4], "isTrigger": true},
              {"type": "AudioSource", "clip": "assets/sounds/SpawnWarning.json", "playOnAwake": false, "loop": true, "volume": 0},
              {"type": "EnemySpawner", "enemyDrone": {"prefab": "prefabs/Drone.json"})" +
               (extra.empty() ? "" : ", " + extra) + R"(}], "children": [)" + children + "]}]}";
    }
    // The player as a kinematic ball, so zones hear it come and go.
    static std::string BallPlayer(glm::vec3 at) {
        return R"({"name": "Player", "tag": "Player", "position": )" + Vec(at) + R"(, "components": [
            {"type": "SphereCollider", "radius": 0.3}, {"type": "Rigidbody", "isKinematic": true, "useGravity": false}], )" + kMinimapCamera + "}";
    }
    engine::AudioSource& Warning(const std::string& site = "/Site") { return Get<engine::AudioSource>(site + "/Zone"); }
    void MovePlayer(glm::vec3 to) { Find("/Player").transform().SetPosition(to); }
};

TEST_F(EnemySpawnerTest, ThreeSecondsInEachZoneMakesTwoDronesAtWholeOffsetsFromMinusTwoToOne) {
    std::string objects = BallPlayer({0, 0, -500});
    for (int i = 0; i < 40; ++i) objects += "," + Site("Site" + std::to_string(i), {i * 40.0f, 3, 0});
    Load(objects);
    // 191 frames are one short of 3 s (192/64). The offsets are then read in the very frame the
    // drones appear, before close neighbours can push one another off whole numbers.
    Step(191, kExact);
    EXPECT_EQ(Find("/Site0/Zone").transform().childCount(), 0);
    Step(1, kExact);
    std::set<float> offsets;
    for (int i = 0; i < 40; ++i) {
        const engine::Transform& zone = Find("/Site" + std::to_string(i) + "/Zone").transform();
        ASSERT_EQ(zone.childCount(), 2);
        for (int k = 0; k < 2; ++k) {
            const glm::vec3 local = zone.GetChild(k).localPosition();
            EXPECT_EQ(local.y, 0.0f);
            for (float v : {local.x, local.z}) {
                EXPECT_EQ(v, std::floor(v));
                offsets.insert(v);
            }
        }
    }
    // 40 zones with two drones and two axes give 160 values; with four offsets about equally
    // likely, missing one would be practically impossible, so the set can be compared whole.
    EXPECT_EQ(offsets, (std::set<float>{-2, -1, 0, 1})) << "every whole offset from -2 to 1 and never +2";
}

TEST_F(EnemySpawnerTest, TheWarningSwellsWhileThePlayerIsInsideFadesOutsideAndRestartsAtEveryEntry) {
    Load(BallPlayer({0, 0, -20}) + "," + Site("Site", {0, 0, 0}, R"("enemyCount": 0, "timer": 100)"));
    Step(1, kExact);
    MovePlayer({0, 0, 0});
    Step(1, kExact);
    EXPECT_EQ(CountLog("Enter"), 1);
    EXPECT_TRUE(Warning().isPlaying());
    EXPECT_FLOAT_EQ(Warning().volume, 1.0f / 64.0f) << "from 0 at the entry, one frame's rise";
    Step(63, kExact);
    // The volume rises by 1/64 a frame until it is past 0.72: 46/64 = 0.719 still rises, 47/64 =
    // 0.734 stops, although the player has been inside for 64 frames.
    EXPECT_FLOAT_EQ(Warning().volume, 47.0f / 64.0f) << "stops rising once past 0.72";
    MovePlayer({0, 0, -20});
    Step(64, kExact);
    EXPECT_NEAR(Warning().volume, 47.0f / 64.0f - 0.2f, 1e-5f) << "0.2 a second outside";
    MovePlayer({0, 0, 0});
    Step(1, kExact);
    EXPECT_EQ(CountLog("Enter"), 2);
    // The entry puts the volume back to 0 before it rises; carried on from the 0.53 left by the
    // fading it would read about 0.55.
    EXPECT_FLOAT_EQ(Warning().volume, 1.0f / 64.0f);
    EXPECT_LT(Warning().time(), 2.0f / 64.0f) << "played from its beginning again";
}

TEST_F(EnemySpawnerTest, AZoneGoesWithTheObjectAboveItOnlyOnceThePlayerInsideFindsItEmpty) {
    struct Case {
        const char* what;
        std::string spawner;
        std::string children;
        bool killAt4s;
        bool removed;
    };
    // The last case shows that a child of the zone keeps it standing even when it is no drone.
    const Case cases[] = {
        {"no drones at all", R"("enemyCount": 0)", "", false, true},
        {"drones shot down", "", "", true, true},
        {"drones still there", "", "", false, false},
        {"another child", R"("enemyCount": 0)", R"({"name": "Marker"})", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(BallPlayer({0, 0, 0}) + "," + Site("Site", {0, 0, 0}, c.spawner, c.children));
        Step(4 * 64, kExact);
        if (c.killAt4s) {
            engine::Transform& zone = Find("/Site/Zone").transform();
            ASSERT_EQ(zone.childCount(), 2);
            // The loop relies on destroyed children staying listed until it ends: if the first
            // left at once, childCount would drop to 1 and the second drone would survive.
            for (int k = 0; k < zone.childCount(); ++k) engine::Object::Destroy(zone.GetChild(k).gameObject());
        }
        // First check at 3 s of presence, then one a second; 2 s cleared; then 0.2 a second down from ~0.73.
        Step(static_cast<int>(7.5f * 64), kExact);
        // The slowest removal is that of the drones shot at 4 s: found empty at 5, cleared until
        // 7, then 0.734 / 0.2 = 3.7 s of fading, to about 10.7. By now 11.5 s have passed.
        EXPECT_EQ(Alive("/Site"), !c.removed);
        EXPECT_EQ(Alive("/Site/Zone"), !c.removed);
        if (!c.removed) {
            EXPECT_GT(Warning().volume, 0.72f) << "still swelling: not cleared";
        }
    }
}

TEST_F(EnemySpawnerTest, AtTimeScaleZeroAZoneNeitherSpawnsNorChangesItsSound) {
    Load(BallPlayer({0, 0, -20}) + "," + Site("Site", {0, 0, 0}));
    // With the player outside, 0.5 would fade by 0.2 a second if time ran. The 400 frames below
    // are 6.25 s, more than twice the 3 s until drones appear, yet the full 192 frames are still
    // needed afterwards.
    Warning().volume = 0.5f;
    engine::Time::timeScale = 0.0f;
    Step(400, kExact);
    EXPECT_EQ(Find("/Site/Zone").transform().childCount(), 0);
    EXPECT_EQ(Warning().volume, 0.5f);
    engine::Time::timeScale = 1.0f;
    Step(192, kExact);
    EXPECT_EQ(Find("/Site/Zone").transform().childCount(), 2);
}

}  // namespace
}  // namespace courier::test
