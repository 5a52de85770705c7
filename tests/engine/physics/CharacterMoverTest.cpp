// The character mover: flat ground, a wall at an angle, steps and slopes it can and
// cannot climb, an edge, pushing out of a solid, a disabled mover, and what triggers and
// walls hear of it.
#include <cmath>

#include "PhysicsProbes.h"
#include "engine/core/BodyMotion.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

using engine::CharacterMover;
using engine::CollisionFlags;

constexpr float kSkin = 0.08f;

// A player-sized mover standing at the origin on a wide floor whose top is y = 0. It
// carries a solid backpack that sticks into its capsule: its own colliders never block it.
std::string SceneWith(const std::string& extraObjects) {
    return R"({"objects": [
        {"name": "Floor", "layer": "Ground", "position": [0, -0.5, 0],
         "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
        {"name": "Player", "layer": "Player",
         "components": [{"type": "CharacterMover", "center": [0, 1, 0]}, {"type": "ContactLog", "label": "player"}],
         "children": [{"name": "Backpack", "position": [0, 1.2, -0.45],
                       "components": [{"type": "BoxCollider", "size": [0.4, 0.5, 0.4]}]}]})" +
           extraObjects + "]}";
}

class CharacterMoverTest : public SceneFixture {
protected:
    void SetUp() override { Reports().clear(); }
    CharacterMover& mover() { return Get<CharacterMover>("/Player"); }
    glm::vec3 feet() { return Find("/Player").transform().position(); }
    // Walks by `step` per call (with a small downward push, as a grounded controller does).
    void Walk(glm::vec3 step, int calls) {
        for (int i = 0; i < calls; ++i) mover().Move(step + glm::vec3(0.0f, -0.05f, 0.0f));
    }
};

TEST_F(CharacterMoverTest, OnFlatGroundItWalksAndKeepsItsSkinAboveTheFloor) {
    LoadScene(SceneWith(""));
    Step();
    EXPECT_FALSE(mover().isGrounded());
    EXPECT_EQ(mover().Move({0, -0.1f, 0}), CollisionFlags::Below);
    EXPECT_TRUE(mover().isGrounded());
    EXPECT_NEAR(feet().y, kSkin, 0.005f) << "it rose out of the floor it started in and rests on its skin";
    EXPECT_NEAR(glm::length(glm::vec2(feet().x, feet().z)), 0.0f, 1e-5f) << "its own backpack does not push it";

    const glm::vec3 before = feet();
    const CollisionFlags flags = mover().Move({1.0f, -0.05f, 0.5f});
    EXPECT_EQ(flags, CollisionFlags::Below);
    EXPECT_NEAR(feet().x - before.x, 1.0f, 1e-3f);
    EXPECT_NEAR(feet().z - before.z, 0.5f, 1e-3f);
    EXPECT_NEAR(feet().y, kSkin, 0.005f);
    EXPECT_NEAR(mover().velocity().x, 1.0f / kFrame, 0.05f) << "displacement over the frame time";

    // Queries see it at once, where it now stands.
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(feet() + glm::vec3(0, 1, -5), {0, 0, 1}, hit, 10,
                                         engine::LayerMask::GetMask({"Player"})));
    EXPECT_EQ(hit.gameObject->name(), "Player");
    EXPECT_NEAR(hit.point.z, feet().z - 0.5f, 1e-3f);
}

TEST_F(CharacterMoverTest, AgainstAWallAtAnAngleItSlidesAlongItAndNeverEntersIt) {
    // A wall turned 45 degrees across the way ahead; its near face is 1.62 ahead of the origin.
    LoadScene(SceneWith(R"(, {"name": "Wall", "position": [0, 2, 3], "rotation": [0, 45, 0],
                               "components": [{"type": "BoxCollider", "size": [20, 4, 1]}, {"type": "ContactLog", "label": "wall"}]})"));
    const glm::vec3 normal = glm::normalize(glm::vec3(-1, 0, -1));  // the near face's outward normal
    const glm::vec3 facePoint = glm::vec3(0, 2, 3) + normal * 0.5f;
    bool sides = false;
    for (int i = 0; i < 50; ++i) {
        sides |= engine::HasFlags(mover().Move({0, -0.05f, 0.1f}), CollisionFlags::Sides);
        const float gap = glm::dot(feet() + glm::vec3(0, 1, 0) - facePoint, normal) - 0.5f;  // capsule surface to face
        ASSERT_GT(gap, kSkin - 0.005f) << "move " << i;
    }
    EXPECT_TRUE(sides);
    EXPECT_LT(feet().x, -1.5f) << "slid along the wall toward -x";
    EXPECT_TRUE(mover().isGrounded());

    Step(1, 0.02f);  // the wall hears of the touch at the next physics step
    std::vector<std::string> lines;
    for (const auto& line : ReportLines())
        if (line.find("Floor") == std::string::npos) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"player hit Wall", "wall hit Player"}));
}

TEST_F(CharacterMoverTest, ItClimbsStepsUpToItsStepOffsetAndWalkableSlopesOnly) {
    struct Case {
        const char* name;
        const char* obstacle;
        bool climbs;
        float topY;  // feet height on top, when it climbs
    };
    auto slope = [](float degrees) {
        const float a = degrees * engine::Mathf::Deg2Rad;
        const float y = -0.05f - 0.5f * std::cos(a) + 5.0f * std::sin(a);
        const float z = 2.0f + 0.5f * std::sin(a) + 5.0f * std::cos(a);
        return std::string(R"(, {"name": "Obstacle", "position": [0, )") + std::to_string(y) + ", " +
               std::to_string(z) + R"(], "rotation": [)" + std::to_string(-degrees) +
               R"(, 0, 0], "components": [{"type": "BoxCollider", "size": [4, 1, 10]}]})";
    };
    const std::string low = R"(, {"name": "Obstacle", "position": [0, 0.125, 3],
        "components": [{"type": "BoxCollider", "size": [4, 0.25, 2]}]})";
    const std::string high = R"(, {"name": "Obstacle", "position": [0, 0.25, 3],
        "components": [{"type": "BoxCollider", "size": [4, 0.5, 2]}]})";
    const std::string gentle = slope(30.0f), steep = slope(70.0f);
    const Case cases[] = {
        {"a step of 0.25", low.c_str(), true, 0.25f},
        {"a step of 0.5", high.c_str(), false, 0.0f},
        {"a slope of 30 degrees", gentle.c_str(), true, 0.0f},
        {"a slope of 70 degrees", steep.c_str(), false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadScene(SceneWith(c.obstacle));
        mover().Move({0, -0.1f, 0});
        Walk({0, 0, 0.1f}, 35);  // 3.5 units toward +z
        if (!c.climbs) {
            EXPECT_NEAR(feet().y, kSkin, 0.01f) << "never rose above the floor";
            EXPECT_LT(feet().z, 2.0f) << "stopped in front of it (its foot is at z = 2)";
            continue;
        }
        EXPECT_GT(feet().z, 2.5f);
        if (c.topY > 0.0f) {
            EXPECT_NEAR(feet().y, c.topY + kSkin, 0.01f);
        } else {
            EXPECT_GT(feet().y, 0.5f) << "walked up the slope";
        }
        EXPECT_TRUE(mover().isGrounded());
    }
}

TEST_F(CharacterMoverTest, OffAnEdgeItIsNoLongerGroundedAndFalls) {
    LoadScene(R"({"objects": [
        {"name": "Ledge", "position": [0, -0.5, -4], "components": [{"type": "BoxCollider", "size": [4, 1, 10]}]},
        {"name": "Player", "components": [{"type": "CharacterMover", "center": [0, 1, 0]}]}
    ]})");  // the ledge ends at z = 1 and nothing lies below it
    mover().Move({0, -0.1f, 0});
    ASSERT_TRUE(mover().isGrounded());
    Walk({0, 0, 0.1f}, 10);  // the capsule's centre reaches z = 1: still on the corner
    EXPECT_TRUE(mover().isGrounded());
    Walk({0, 0, 0.1f}, 8);
    EXPECT_FALSE(mover().isGrounded());
    const float y = feet().y;
    mover().Move({0, -1.0f, 0});
    EXPECT_NEAR(feet().y, y - 1.0f, 1e-4f);
}

TEST_F(CharacterMoverTest, ItPushesItselfOutOfASolidPlacedIntoIt) {
    LoadScene(SceneWith(R"(, {"name": "Crate", "position": [0.8, 1, 0], "components": [{"type": "BoxCollider"}]})"));
    engine::Physics::SyncTransforms();
    mover().Move({0, -0.05f, 0.01f});
    // The crate's face is at x = 0.3: the capsule (radius 0.5) and its skin end before it.
    EXPECT_LT(feet().x, 0.3f - 0.5f - kSkin + 0.005f);
    EXPECT_NEAR(feet().y, kSkin, 0.01f);
}

TEST_F(CharacterMoverTest, ADisabledMoverMovesNothingAndLeavesTheWorld) {
    LoadScene(SceneWith(R"(, {"name": "Wall", "position": [0, 1, 2], "components": [{"type": "BoxCollider", "size": [4, 4, 1]}]})"));
    mover().Move({0, -0.1f, 0});
    const glm::vec3 before = feet();
    mover().SetEnabled(false);
    EXPECT_EQ(mover().Move({0, 0, 1}), CollisionFlags::None);
    EXPECT_EQ(feet(), before);
    EXPECT_FALSE(engine::Physics::CheckSphere(before + glm::vec3(0, 1, 0), 0.1f, engine::LayerMask::Everything(),
                                              engine::QueryTriggerInteraction::UseGlobal));

    // Body moves (root motion) go straight to the transform then, and through the mover
    // again once it is enabled.
    engine::MoveBody(Find("/Player"), {0, 0, 3});
    EXPECT_NEAR(feet().z, before.z + 3.0f, 1e-5f) << "through the wall, as a parkour move does";
    engine::MoveBody(Find("/Player"), {0, 0, -3});
    mover().SetEnabled(true);
    engine::MoveBody(Find("/Player"), {0, 0, 3});
    EXPECT_LT(feet().z, 1.5f - 0.5f - kSkin + 0.005f) << "stopped by the wall";
}

TEST_F(CharacterMoverTest, TriggersReportTheMoverAsTheOtherCollider) {
    LoadScene(SceneWith(R"(, {"name": "Zone", "position": [0, 1, 3],
        "components": [{"type": "BoxCollider", "size": [4, 2, 1], "isTrigger": true}, {"type": "ContactLog", "label": "zone"}]})"));
    for (int i = 0; i < 60; ++i) {  // walk through the zone, 0.1 per frame, in LateUpdate's place
        Step(1, 0.02f);
        mover().Move({0, -0.05f, 0.1f});
    }
    std::vector<std::string> lines;
    for (const auto& line : ReportLines())
        if (line.find(" stay ") == std::string::npos && line.find("Floor") == std::string::npos) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"player enter Zone", "zone enter Player", "player exit Zone",
                                               "zone exit Player"}));
}

}  // namespace
}  // namespace courier::test
