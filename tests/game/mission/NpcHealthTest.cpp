// NPC hit points: hits by the player's bullets, death and removal, the buyer unhurt until
// the hand-over.
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/core/LoadErrors.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "game/mission/NpcFixture.h"
#include "game/mission/NpcHealth.h"
#include "game/support/FieldAccess.h"

namespace courier::test {
namespace {

const glm::vec3 kSpot{10, 0, -10};
const glm::vec3 kAside{30, 0, -30};  // where the bullet waits between hits

class NpcHealthTest : public NpcFixture {
protected:
    static std::string BulletJson() {
        return R"({"name": "Bullet", "tag": "Bullet", "position": [30, 1, -30], "components": [
                    {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
                    {"type": "SphereCollider", "radius": 0.06}]})";
    }
    void Load(const std::string& npc) { LoadYardWithObjects({npc, BulletJson()}); }
    int Points(std::string_view npc) { return FieldOf<int>(Get<NpcHealth>(npc), "NpcHealth", "healthNpc"); }
    // The bullet flies into the NPC's body for a few frames and back out.
    void Shoot(glm::vec3 at) {
        Find("/Bullet").transform().SetPosition(at + glm::vec3(0, 1, 0));
        Step(3);
        Find("/Bullet").transform().SetPosition(kAside);
        Step(3);
    }
};

TEST_F(NpcHealthTest, EachHitCostsOnePointAndPlaysHitTheLastOneDeathAndRemoval) {
    Load(NpcJson({"Walker", kSpot, R"("dialogueNpc": ["A", "B"])", 2}));
    Step();
    Shoot(kSpot);
    EXPECT_EQ(Points("/Walker"), 1);
    Shoot(kSpot);
    EXPECT_EQ(Points("/Walker"), 0);
    EXPECT_TRUE(InState("/Walker", "Dead"));
    Step(static_cast<int>(0.9f / kFrame) + 2);
    EXPECT_FALSE(engine::GameObject::Find("Walker"));
}

TEST_F(NpcHealthTest, APasserByWithNoPointsDiesAtOnceAndBulletsDoNothingToIt) {
    Load(NpcJson({"Walker", kSpot, R"("dialogueNpc": ["A", "B"])", 0}));
    Step(2);
    EXPECT_TRUE(InState("/Walker", "Dead"));
    Find("/Bullet").transform().SetPosition(kSpot + glm::vec3(0, 1, 0));
    Step(2);
    EXPECT_EQ(Points("/Walker"), 0);
    // Removed once 0.9 s of game time have passed since its first frame, not before.
    Step(static_cast<int>(0.9f / kFrame) - 6);
    EXPECT_TRUE(engine::GameObject::Find("Walker"));
    Step(4);
    EXPECT_FALSE(engine::GameObject::Find("Walker"));
}

TEST_F(NpcHealthTest, TheBuyerIsUnhurtBeforeTheHandOverAndTakesTheWaitingHitAfterIt) {
    Load(NpcJson({"Buyer", kSpot, Buyer(), 3}));
    Step();
    Shoot(kSpot);
    Shoot(kSpot);
    EXPECT_EQ(Points("/Buyer"), 3);
    EXPECT_FALSE(Get<NpcHealth>("/Buyer").enabled());
    Deliver(1);
    EXPECT_TRUE(Get<NpcHealth>("/Buyer").enabled());
    EXPECT_EQ(Points("/Buyer"), 2);  // the two bullets left one hit waiting
    Shoot(kSpot);
    EXPECT_EQ(Points("/Buyer"), 1);
}

TEST_F(NpcHealthTest, TheRiflesBulletHitsAPasserByOnceAndIsGone) {
    Load(NpcJson({"Walker", kSpot, R"("dialogueNpc": ["A", "B"])", 3}));
    Step();
    engine::LoadErrors errors;
    const engine::GameObject* bullet = engine().content().LoadTemplate("prefabs/Bullet.json", errors);
    ASSERT_TRUE(bullet) << ::testing::PrintToString(errors.lines());
    // Fired from 3 units in front of the passer-by's chest, straight at it.
    engine::Object::Instantiate(*bullet, kSpot + glm::vec3(0, 1.2f, -3), engine::Quat::identity());
    Step(10);
    EXPECT_EQ(Points("/Walker"), 2);
    Step(10);
    EXPECT_EQ(Points("/Walker"), 2);  // one bullet, one hit: it did not fly on through
}

}  // namespace
}  // namespace courier::test
