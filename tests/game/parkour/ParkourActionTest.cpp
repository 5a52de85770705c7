/*
 * Checks whether a parkour move accepts an obstacle, using hand-made scan results instead of real
 * ray casts. A check compares the tag first, then stores the facing and match point, and passes or
 * fails on the height band; a vault also chooses its mirroring and hand. The moves keep these
 * results as state between checks, so the tests look at what a failed check leaves behind as well
 * as at its answer.
 */
#include "engine/content/Content.h"
#include "engine/math/NumberText.h"
#include "engine/math/Quat.h"
#include "game/parkour/ParkourAction.h"
#include "game/parkour/VaultAction.h"
#include "support/AssetFactory.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

// Obstacles to aim checks at: tagged "Vault", untagged, and a rotated, scaled wall.
constexpr const char* kScene = R"({"objects": [
  {"name": "Player", "position": [0, 0.5, 0]},
  {"name": "Tagged", "tag": "Vault", "position": [0, 0.5, 3]},
  {"name": "Plain", "position": [3, 0.5, 3]},
  {"name": "Turned", "tag": "Vault", "position": [10, 0, 10], "rotation": [0, 90, 0], "scale": [2, 1, 1]}
]})";

class ParkourActionTest : public SceneFixture {
protected:
    void SetUp() override { LoadScene(kScene); }
    // A scan that hit `obstacle` at `point` (facing -z) and found its top at `topY`.
    ObstacleHitData Scan(const char* obstacle, glm::vec3 point, float topY) {
        // Starts from zeroed records and fills in what a full hit would give. The top's point lies
        // 0.1 further along z than the struck point, and the normal is the same for every
        // obstacle, even the turned one.
        ObstacleHitData h{};
        h.forwardHitFound = true;
        h.raycastHitInfo.point = point;
        h.raycastHitInfo.normal = {0, 0, -1};
        h.raycastHitInfo.gameObject = engine::Ref<engine::GameObject>(&Find(obstacle));
        h.foundVerticalHit = true;
        h.raycastHitInfoVertical.point = {point.x, topY, point.z + 0.1f};
        return h;
    }
    engine::Transform& player() { return Find("/Player").transform(); }
};

TEST_F(ParkourActionTest, HeightBandsAreInclusiveAndTheCheckStoresItsValuesEvenWhenTheBandFails) {
    auto move = Make<ParkourAction>(R"({"type": "ParkourAction", "animeName": "JumpUp", "minHeight": 0.5,
        "maxHeight": 1.0, "rotateToObstacle": true, "enableTargetMatching": true})");
    struct Case {
        float top;
        bool fits;
    } cases[] = {{1.0f, true}, {1.5f, true}, {0.99f, false}, {1.51f, false}};  // heights 0.5, 1.0, 0.49, 1.01
    // The height is the top minus the player's y of 0.5, so a top at 1.5 is 1.0 high and just
    // fits, while 1.51 does not. The log is cleared per case so that the height is counted exactly
    // once.
    for (const auto& c : cases) {
        ClearLog();
        EXPECT_EQ(move->CheckIfPossible(Scan("/Plain", {3, 0.3f, 2.5f}, c.top), player()), c.fits) << c.top;
        EXPECT_EQ(move->MatchPos, glm::vec3(3, c.top, 2.6f)) << "stored whether or not the band fits";
        EXPECT_EQ(CountLog(engine::FloatText(c.top - 0.5f).str()), 1);
    }
    // The normal is (0, 0, -1), so facing against it means looking along +z, which is no rotation
    // at all.
    EXPECT_NEAR(engine::Quat::Angle(move->TargetRotation, engine::Quat::identity()), 0.0f, 1e-3f)
        << "faces into the obstacle: along the negated normal, +z";
    EXPECT_FALSE(move->Mirror);
}

TEST_F(ParkourActionTest, TheTagTestIsExactAndFailsBeforeAnythingIsStored) {
    auto move = Make<ParkourAction>(R"({"type": "ParkourAction", "animeName": "Vault", "obstacleTag": "vault",
        "minHeight": 0, "maxHeight": 9, "rotateToObstacle": true})");
    ClearLog();
    EXPECT_FALSE(move->CheckIfPossible(Scan("/Tagged", {0, 0.3f, 2.5f}, 1.0f), player())) << "case matters";
    EXPECT_EQ(move->MatchPos, glm::vec3(0));
    // All four parts are zero, which is not the identity rotation. This tells a facing that was
    // never stored from one that was stored and happens to be +z.
    EXPECT_EQ(move->TargetRotation, glm::quat(0, 0, 0, 0));
    // The height is logged by a check that gets past the tag, so an empty log shows that this one
    // stopped before it.
    EXPECT_TRUE(log().empty());

    // With no tag set the move takes any obstacle, even a tagged one. The two switches are off
    // here, and each leaves its own value untouched although the check passes.
    auto untagged = Make<ParkourAction>(R"({"type": "ParkourAction", "animeName": "Vault", "minHeight": 0,
        "maxHeight": 9, "enableTargetMatching": false})");
    EXPECT_TRUE(untagged->CheckIfPossible(Scan("/Tagged", {0, 0.3f, 2.5f}, 1.0f), player()));
    EXPECT_EQ(untagged->MatchPos, glm::vec3(0)) << "no matching, no match point";
    EXPECT_EQ(untagged->TargetRotation, glm::quat(0, 0, 0, 0)) << "no turning, no facing";
}

// Equal signs of local x and z give the mirrored vault with the right hand; opposite signs give
// the plain one with the left. A zero on either axis counts as not mirrored.
TEST_F(ParkourActionTest, AVaultPicksItsHandFromTheQuarterOfTheObstacleThatWasStruck) {
    auto vault = Make<VaultAction>(R"({"type": "VaultAction", "animeName": "Vault", "obstacleTag": "Vault",
        "minHeight": 0, "maxHeight": 2})");
    // Points in the tagged obstacle's own space (it sits at (0, 0.5, 3)).
    struct Case {
        glm::vec3 local;
        bool mirror;
        engine::AvatarTarget hand;
    } cases[] = {
        {{0.5f, 0, 0.5f}, true, engine::AvatarTarget::RightHand},   {{-0.5f, 0, -0.5f}, true, engine::AvatarTarget::RightHand},
        {{0.5f, 0, -0.5f}, false, engine::AvatarTarget::LeftHand},  {{-0.5f, 0, 0.5f}, false, engine::AvatarTarget::LeftHand},
        {{0.0f, 0, 0.5f}, false, engine::AvatarTarget::LeftHand},   {{0.5f, 0, 0.0f}, false, engine::AvatarTarget::LeftHand},
    };
    for (const auto& c : cases) {
        // Adding the position is enough because this obstacle is neither turned nor scaled: local
        // (0.5, 0, 0.5) becomes (0.5, 0.5, 3.5).
        const glm::vec3 world = glm::vec3(0, 0.5f, 3) + c.local;
        EXPECT_TRUE(vault->CheckIfPossible(Scan("/Tagged", world, 1.0f), player()));
        EXPECT_EQ(vault->Mirror, c.mirror) << c.local.x << "," << c.local.z;
        EXPECT_EQ(vault->MatchBodyParts(), c.hand) << c.local.x << "," << c.local.z;
    }
    // The obstacle's own axes, position and scale decide: turned 90 degrees, world +x is its -z.
    EXPECT_TRUE(vault->CheckIfPossible(Scan("/Turned", {11, 0.3f, 11}, 1.0f), player()));
    // The struck point is (1, 0.3, 1) from the obstacle, which by world axes would be mirrored. In
    // its own turned axes x and z have opposite signs, so it is not.
    EXPECT_FALSE(vault->Mirror);
    // A failed common check leaves the last choice alone.
    EXPECT_TRUE(vault->CheckIfPossible(Scan("/Tagged", {0.5f, 0.5f, 3.5f}, 1.0f), player()));
    // Fails on the tag, as this obstacle has none. The passing check just above is needed first,
    // because the turned wall had left the mirroring off.
    EXPECT_FALSE(vault->CheckIfPossible(Scan("/Plain", {2.5f, 0.5f, 2.5f}, 1.0f), player()));
    EXPECT_TRUE(vault->Mirror);
    EXPECT_EQ(vault->MatchBodyParts(), engine::AvatarTarget::RightHand);
}

TEST_F(ParkourActionTest, TheGamesMovesLoadWithTheirBands) {
    // Loads the shipped files under their exact types. The null checks are asserts, since the
    // lines below use both pointers.
    auto* step = engine().content().Load<ParkourAction>("assets/parkour/StepUp.json");
    auto* vault = engine().content().Load<VaultAction>("assets/parkour/Vault.json");
    ASSERT_NE(step, nullptr);
    ASSERT_NE(vault, nullptr);
    EXPECT_EQ(step->AnimeName(), "StepUp");
    EXPECT_TRUE(step->EnableTargetMatching());
    EXPECT_EQ(vault->AnimeName(), "Vault");
}

}  // namespace
}  // namespace courier::test
