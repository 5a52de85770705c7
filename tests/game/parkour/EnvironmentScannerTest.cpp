#include <glm/geometric.hpp>

#include "engine/core/DebugDraw.h"
#include "engine/math/Quat.h"
#include "game/parkour/EnvironmentScanner.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

// A scanner at the origin facing +z; a wall 1 unit high at z = 2 on the scan's layer, a
// wall on another layer at x = 5, and a floating board with nothing under its far side.
constexpr const char* kScene = R"({"objects": [
  {"name": "Scanner", "components": [{"type": "EnvironmentScanner", "rayOffsetObs": [0, 0.2, 0], "forwardRayLength": 3,
     "layerMaskRaycast": ["Obstacle"], "rayOffsetVerticle": [0, 2, 0.1], "upwardRayLength": 2.5}]},
  {"name": "Wall", "layer": "Obstacle", "tag": "Vault", "position": [0, 0.5, 2.5], "components": [{"type": "BoxCollider", "size": [2, 1, 1]}]},
  {"name": "Hidden", "layer": "Ground", "position": [5, 0.5, 2.5], "components": [{"type": "BoxCollider", "size": [2, 1, 1]}]},
  {"name": "Board", "layer": "Obstacle", "position": [-5, 0.2, 2.03], "components": [{"type": "BoxCollider", "size": [2, 0.4, 0.06]}]}
]})";

class EnvironmentScannerTest : public SceneFixture {
protected:
    void SetUp() override {
        LoadScene(kScene);
        Step();
        scanner = &Get<EnvironmentScanner>("/Scanner");
        engine::Debug::ClearLines();
    }
    void PlaceAt(glm::vec3 p, float yaw = 0) {
        Find("/Scanner").transform().SetPositionAndRotation(p, engine::Quat::Euler(0, yaw, 0));
    }
    EnvironmentScanner* scanner = nullptr;
};

TEST_F(EnvironmentScannerTest, AForwardHitCastsTheDownwardRayOntoTheTop) {
    const ObstacleHitData hit = scanner->ObstacleCheck();
    ASSERT_TRUE(hit.forwardHitFound);
    EXPECT_NEAR(hit.raycastHitInfo.point.z, 2.0f, 1e-4f);
    EXPECT_NEAR(hit.raycastHitInfo.point.y, 0.2f, 1e-4f);
    EXPECT_EQ(hit.raycastHitInfo.gameObject.tryGet(), &Find("/Wall"));
    ASSERT_TRUE(hit.foundVerticalHit);
    EXPECT_NEAR(hit.raycastHitInfoVertical.point.y, 1.0f, 1e-4f);
    ASSERT_EQ(engine::Debug::lines().size(), 2u);
    EXPECT_EQ(engine::Debug::lines()[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(engine::Debug::lines()[1].color, glm::vec4(1, 0, 0, 1));
}

TEST_F(EnvironmentScannerTest, AMissGivesZeroRecordsAndOneWhiteLineOnly) {
    PlaceAt({0, 0, 0}, 180);
    const ObstacleHitData hit = scanner->ObstacleCheck();
    EXPECT_FALSE(hit.forwardHitFound);
    EXPECT_FALSE(hit.foundVerticalHit);
    EXPECT_EQ(hit.raycastHitInfo.point, glm::vec3(0));
    EXPECT_EQ(hit.raycastHitInfo.normal, glm::vec3(0));
    EXPECT_FALSE(hit.raycastHitInfo.gameObject);
    EXPECT_EQ(hit.raycastHitInfoVertical.point, glm::vec3(0));
    ASSERT_EQ(engine::Debug::lines().size(), 1u);
    EXPECT_EQ(engine::Debug::lines()[0].color, glm::vec4(1, 1, 1, 1));
}

TEST_F(EnvironmentScannerTest, CollidersOffTheMaskAreInvisibleAndOffsetsStayInWorldAxes) {
    PlaceAt({5, 0, 0});
    EXPECT_FALSE(scanner->ObstacleCheck().forwardHitFound) << "the wall at x = 5 is on another layer";

    // Turned to face the wall from its side: the forward origin does not turn with the
    // player, so the ray still starts 0.2 above the player's position.
    PlaceAt({-1.5f, 0, 2.5f}, 90);
    const ObstacleHitData side = scanner->ObstacleCheck();
    ASSERT_TRUE(side.forwardHitFound);
    EXPECT_NEAR(side.raycastHitInfo.point.x, -1.0f, 1e-4f);
    EXPECT_NEAR(side.raycastHitInfo.point.y, 0.2f, 1e-4f);
    // The vertical offset steps along the player's facing, over the top.
    EXPECT_TRUE(side.foundVerticalHit);
}

// The downward ray's step past the face goes along the facing, so the top is found from
// every side; with the step in world +z a player facing -z looked off the face.
TEST_F(EnvironmentScannerTest, TheTopIsFoundFromEachOfFourSides) {
    struct Case {
        glm::vec3 at;
        float yaw;
        glm::vec3 face;  // where the forward ray meets the wall
    } cases[] = {
        {{0, 0, 1.5f}, 0, {0, 0.2f, 2}},
        {{0, 0, 3.5f}, 180, {0, 0.2f, 3}},
        {{-1.5f, 0, 2.5f}, 90, {-1, 0.2f, 2.5f}},
        {{1.5f, 0, 2.5f}, -90, {1, 0.2f, 2.5f}},
    };
    for (const auto& c : cases) {
        PlaceAt(c.at, c.yaw);
        const ObstacleHitData hit = scanner->ObstacleCheck();
        ASSERT_TRUE(hit.forwardHitFound) << "yaw " << c.yaw;
        EXPECT_NEAR(glm::distance(hit.raycastHitInfo.point, c.face), 0.0f, 1e-4f) << "yaw " << c.yaw;
        EXPECT_TRUE(hit.foundVerticalHit) << "yaw " << c.yaw;
        EXPECT_NEAR(hit.raycastHitInfoVertical.point.y, 1.0f, 1e-4f) << "yaw " << c.yaw;
    }
}

TEST(VerticalOffsetFacingTest, KeepsTheSizeAndHeightAndTurnsTheStepWithTheFacing) {
    const glm::vec3 offset(0.3f, 2, 0.1f);
    struct Case {
        glm::vec3 forward, expected;
    } cases[] = {
        {{0, 0, 1}, {0.3f, 2, 0.1f}},
        {{0, 0, -1}, {-0.3f, 2, -0.1f}},
        {{1, 0, 0}, {0.1f, 2, -0.3f}},
        {{0, 0.5f, -2}, {-0.3f, 2, -0.1f}},  // a tilted facing counts only by its heading
    };
    for (const auto& c : cases) {
        const glm::vec3 v = VerticalOffsetFacing(offset, c.forward);
        EXPECT_NEAR(glm::distance(v, c.expected), 0.0f, 1e-5f) << c.forward.x << " " << c.forward.z;
        EXPECT_NEAR(glm::length(v), glm::length(offset), 1e-5f);
    }
}

TEST_F(EnvironmentScannerTest, AForwardHitWithNothingBelowLeavesTheDownwardRecordZero) {
    PlaceAt({-5, 0, 0});
    const ObstacleHitData hit = scanner->ObstacleCheck();
    ASSERT_TRUE(hit.forwardHitFound);
    EXPECT_FALSE(hit.foundVerticalHit) << "the offset reaches past the thin board";
    EXPECT_EQ(hit.raycastHitInfoVertical.point, glm::vec3(0));
    EXPECT_FALSE(hit.raycastHitInfoVertical.gameObject);
}

}  // namespace
}  // namespace courier::test
