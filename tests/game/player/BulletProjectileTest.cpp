// The player's bullet: its flight and age limit, the zones it crosses and the ones that
// stop it, and that a fast bullet meets a small drone from any side at 36 frames a second.
#include <cmath>
#include <string>

#include "engine/core/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "support/SceneFixture.h"

namespace courier::test {

// Counts what the zone or drone it sits on hears of player bullets.
class BulletWitness : public engine::Component {
public:
    // One function-local static serves all witnesses and outlives a scene, so a test that loads
    // several scenes must set it back to 0 itself before each load.
    static int& heard() {
        static int n = 0;
        return n;
    }
    static void Reflect(engine::TypeBuilder<BulletWitness>& /*t*/) {}

protected:
    // Triggers report here and solid colliders through OnCollisionEnter, so a single meeting is
    // expected to add one whichever kind the zone is.
    void OnTriggerEnter(engine::Collider& other) override {
        if (other.CompareTag("Bullet")) ++heard();
    }
    void OnCollisionEnter(const engine::Collision& c) override {
        if (c.gameObject && c.gameObject->CompareTag("Bullet")) ++heard();
    }
};

namespace {

// A power of two, so frame times add up in binary floats without rounding: 640 frames make exactly
// 10 s. A step such as 1/36 would leave a remainder and could move the removal by a frame.
constexpr float kExact = 1.0f / 64.0f;

class BulletProjectileTest : public SceneFixture {
protected:
    void SetUp() override { BulletWitness::heard() = 0; }
    // Returns one bare JSON object with no comma around it, so the caller places it in the
    // "objects" array. The angles in `euler` are degrees, and std::to_string keeps six decimals.
    static std::string BulletAt(glm::vec3 p, glm::vec3 euler = glm::vec3(0.0f)) {
        auto v = [](glm::vec3 x) {
            return "[" + std::to_string(x.x) + ", " + std::to_string(x.y) + ", " + std::to_string(x.z) + "]";
        };
        return R"({"prefab": "prefabs/Bullet.json", "name": "Bullet", "position": )" + v(p) + R"(, "rotation": )" +
               v(euler) + "}";
    }
    bool BulletAlive() { return static_cast<bool>(engine().activeScene().FindPath("/Bullet")); }
};

TEST_F(BulletProjectileTest, ABulletThatMeetsNothingFliesAboutSixHundredUnitsAndGoesPastTenSeconds) {
    LoadScene(R"({"objects": [)" + BulletAt({0, 0, 0}) + "]}");
    Step(640, kExact);  // exactly 10 s
    ASSERT_TRUE(BulletAlive());
    // 60 units a second for 10 s. The bullet is still alive at exactly 10 s, so the age limit is
    // passed only by the next frame.
    EXPECT_NEAR(Find("/Bullet").transform().position().z, 600.0f, 0.01f);
    EXPECT_NEAR(Find("/Bullet").transform().position().x, 0.0f, 1e-4f);
    Step(1, kExact);
    EXPECT_FALSE(BulletAlive()) << "removed in the first frame past 10 s";
}

TEST_F(BulletProjectileTest, ABulletTurnedByAnythingTakesBackTheFacingItWasMadeWith) {
    LoadScene(R"({"objects": [)" + BulletAt({0, 0, 0}, {0, 90, 0}) + "]}");
    Step();
    engine::Transform& t = Find("/Bullet").transform();
    // The identity rotation faces +z, while the bullet was made with yaw 90 and so faces +x; the
    // next step has to undo this.
    t.SetRotation(glm::quat(1, 0, 0, 0));
    Step();
    EXPECT_GT(t.forward().x, 0.999f);
    const float x = t.position().x;
    Step();
    EXPECT_NEAR(t.position().x - x, 60.0f / 36.0f, 1e-3f);
}

TEST_F(BulletProjectileTest, SpawnAndTalkZonesLetItThroughAndEverythingElseStopsItAfterHearingIt) {
    struct Case {
        const char* tag;
        bool trigger;
        bool passes;
    };
    // The two "Untagged" rows differ only in the trigger flag, which shows that a solid collider
    // stops the bullet just as a trigger does.
    const Case cases[] = {
        {"EnemySpawner", true, true}, {"nPcTalk", true, true}, {"Enemy", true, false},
        {"Ledge", true, false},       {"Untagged", true, false}, {"Untagged", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.trigger ? " trigger" : " solid"));
        BulletWitness::heard() = 0;
        LoadScene(R"({"objects": [)" + BulletAt({0, 0, 0}) + R"(,
            {"name": "Zone", "tag": ")" + c.tag + R"(", "position": [0, 0, 5],
             "components": [{"type": "BoxCollider", "size": [3, 3, 1], "isTrigger": )" +
                  (c.trigger ? "true" : "false") + R"(}, {"type": "BulletWitness"}]}]})");
        Step(36);  // one second: 60 units
        EXPECT_EQ(BulletWitness::heard(), 1) << "the zone hears the bullet whether or not it stops it";
        // Fatal on purpose: the position below can be read only while the bullet exists. A
        // mismatch also ends the remaining cases.
        ASSERT_EQ(BulletAlive(), c.passes);
        if (c.passes) {
            // The zone's far face is at z 5.5, so 50 proves the bullet flew on, with slack below
            // the nominal 60.
            EXPECT_GT(Find("/Bullet").transform().position().z, 50.0f);
        }
    }
}

TEST_F(BulletProjectileTest, AtThirtySixFramesASecondItMeetsASmallDroneFromAnySideAtAnyPhase) {
    int misses = 0;
    for (const char* isTrigger : {"true", "false"}) {
        for (int yaw = 0; yaw < 360; yaw += 45) {
            for (const float pitch : {-30.0f, 0.0f, 20.0f}) {
                // A frame carries the bullet 60 / 36 = 1.67 units, but the drone is only 0.6
                // across, so testing positions once a frame could jump over it. The phases shift
                // where the frame ends fall relative to the drone.
                for (const float phase : {0.0f, 0.4f, 0.9f, 1.3f}) {
                    BulletWitness::heard() = 0;
                    // Start 8 + phase units from the drone, flying straight at it.
                    const float d = 8.0f + phase;
                    const float y = glm::radians(static_cast<float>(yaw)), p = glm::radians(pitch);
                    // Unit vector for the same yaw and pitch that the bullet gets as its rotation.
                    // Positive pitch tilts down, hence the minus: yaw 90 with pitch 0 gives (1, 0,
                    // 0), and pitch 20 gives y = -0.34.
                    const glm::vec3 dir(std::sin(y) * std::cos(p), -std::sin(p), std::cos(y) * std::cos(p));
                    LoadScene(R"({"objects": [)" + BulletAt(-dir * d, {pitch, static_cast<float>(yaw), 0}) + R"(,
                        {"name": "Drone", "tag": "Enemy", "layer": "Enemy",
                         "components": [{"type": "SphereCollider", "radius": 0.3, "isTrigger": )" +
                              isTrigger + R"(}, {"type": "BulletWitness"}]}]})");
                    // 12 frames cover 20 units, well past the drone even from the farthest start
                    // of 9.3.
                    Step(12);
                    // Anything but 1 counts as a miss, so a bullet heard twice fails too.
                    // ADD_FAILURE does not return, which lets the remaining combinations run and
                    // be listed.
                    if (BulletWitness::heard() != 1) {
                        ++misses;
                        ADD_FAILURE() << "trigger " << isTrigger << " yaw " << yaw << " pitch " << pitch << " phase " << phase;
                    }
                }
            }
        }
    }
    EXPECT_EQ(misses, 0);
}

}  // namespace
}  // namespace courier::test

COURIER_TYPE(courier::test::BulletWitness)
