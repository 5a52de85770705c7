/*
 * Drives the walking controller frame by frame through simulated input and reads the result from
 * the walker's transform, its animator and three controller fields. The movement tests set input,
 * step a counted number of frames and compare travel, yaw or sinking with speed times time, so
 * their numbers depend on the fixed frame length. The last two tests build small scenes of their
 * own, covering the fallback without a camera pair and the load error for a missing companion
 * component.
 */
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/physics/Physics.h"
#include "game/support/AxisWalkerFixture.h"

namespace courier::test {
namespace {

using engine::GamepadAxis;

class PlayerControllerTest : public AxisWalkerFixture {
protected:
    float FacingYaw() const { return engine::Quat::EulerAngles(walker->transform().rotation()).y; }
    float MoveAmount() const { return animator->GetFloat("moveAmount"); }
    // This accessor and the two below name the field by string, so a field renamed in the
    // controller has to be renamed here too.
    float& HValue() { return Member<float>(*controller, "PlayerController", "hValue"); }
    float& YSpeed() { return Member<float>(*controller, "PlayerController", "ySpeed"); }
    bool& Grounded() { return Member<bool>(*controller, "PlayerController", "isPlayerGrounded"); }
    // Horizontal travel over `frames` frames, once the input has arrived and settled.
    glm::vec3 Travel(int frames) {
        Step(2);
        const glm::vec3 from = Position();
        Step(frames);
        glm::vec3 d = Position() - from;
        // Sinking or settling on the ground must not count as walking.
        d.y = 0.0f;
        return d;
    }
};

TEST_F(PlayerControllerTest, WalksRelativeToTheCameraPairsYawAtMoveSpeedPerAxis) {
    struct Case {
        float yaw, h, v;
        glm::vec3 direction;
    };
    // At yaw 90 the camera faces +x, so its right is -z; at yaw -90 it faces -x, so pulling back
    // (v = -1) leads to +x.
    const Case cases[] = {
        {0, 0, 1, {0, 0, 1}},   {0, 1, 0, {1, 0, 0}},    {90, 0, 1, {1, 0, 0}},
        {90, 1, 0, {0, 0, -1}}, {180, 0, 1, {0, 0, -1}}, {-90, 0, -1, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << " h " << c.h << " v " << c.v);
        walker->transform().SetPosition({0, 0, 0});
        Yaw() = c.yaw;
        Walk(c.h, c.v);
        // 36 frames of 1/36 s make one second, so the distance in units equals the speed.
        const glm::vec3 d = Travel(36);
        EXPECT_NEAR(d.x, c.direction.x * 3.0f, 0.02f);
        EXPECT_NEAR(d.z, c.direction.z * 3.0f, 0.02f);
        Walk(0, 0);
        Step(2);
    }
}

TEST_F(PlayerControllerTest, ADiagonalIsNotNormalisedButMoveAmountStopsAtOneAfterItsDamping) {
    Walk(1, 1);
    Step();
    EXPECT_GT(MoveAmount(), 0.0f);
    EXPECT_LT(MoveAmount(), 0.5f) << "damped over 0.1 s";
    const glm::vec3 d = Travel(36);
    // Each axis contributes 3 units, so the diagonal covers about 4.24, while moveAmount is held
    // at 1.
    EXPECT_NEAR(std::sqrt(d.x * d.x + d.z * d.z), std::sqrt(2.0f) * 3.0f, 0.03f);
    EXPECT_NEAR(MoveAmount(), 1.0f, 1e-3f);
    EXPECT_LE(MoveAmount(), 1.0f);

    Walk(0, 0);
    Step(36);
    EXPECT_NEAR(MoveAmount(), 0.0f, 1e-3f);
}

TEST_F(PlayerControllerTest, InTheAirItSinksAtHalfOfGravityPerSecondWithoutSpeedingUp) {
    walker->transform().SetPosition({0, 20, 0});
    Step();
    // The same number is compared with ySpeed and with the drop between two frames: ySpeed is a
    // distance per frame, and it stays constant instead of growing as in real free fall.
    const float perFrame = engine::Physics::gravity().y * 0.5f * kFrame;
    EXPECT_FALSE(Grounded());
    EXPECT_FLOAT_EQ(YSpeed(), perFrame);
    float y = Position().y;
    for (int i = 0; i < 30; ++i) {
        Step();
        EXPECT_NEAR(Position().y - y, perFrame, 1e-4f) << "frame " << i;
        y = Position().y;
    }
    // Down on the ground it is pressed down by half a unit every frame and stays there.
    ASSERT_TRUE(StepUntil([&] { return Grounded(); }, 200));
    Step(3);
    EXPECT_EQ(YSpeed(), -0.5f);
    EXPECT_NEAR(Position().y, 0.02f, 0.03f);
}

TEST_F(PlayerControllerTest, StandingOnALayerOutsideTheMaskCountsAsAir) {
    // The mover collides with the shelf, but the ground check looks only at masked layers, so the
    // sinking value stays in force while the height does not change.
    walker->transform().SetPosition({50, 5.2f, 0});
    Step(20);
    EXPECT_NEAR(Position().y, 5.0f, 0.05f) << "the shelf still carries it";
    EXPECT_FALSE(Grounded());
    EXPECT_FLOAT_EQ(YSpeed(), engine::Physics::gravity().y * 0.5f * kFrame);
}

TEST_F(PlayerControllerTest, TurnsTowardWhereItWalksAtRotateSpeedAndFinishesTheTurnAfterTheInputStops) {
    Walk(1, 0);  // east: a quarter turn
    Step();
    // One frame turns 500 / 36, about 13.9 degrees.
    EXPECT_NEAR(FacingYaw(), 500.0f * kFrame, 0.05f);
    Walk(0, 0);
    // The remaining 76 degrees take about six frames without input; the ten frames after that show
    // that the turn does not overshoot.
    Step(20);
    EXPECT_NEAR(FacingYaw(), 90.0f, 0.05f);
    Step(10);
    EXPECT_NEAR(FacingYaw(), 90.0f, 0.05f);
}

TEST_F(PlayerControllerTest, WithoutAnyInputItKeepsTheFacingItWasPlacedWith) {
    walker->transform().SetRotation(engine::Quat::Euler(0, 45, 0));
    Step(30);
    EXPECT_NEAR(FacingYaw(), 45.0f, 0.05f);
}

TEST_F(PlayerControllerTest, WhileTakenOverOnlyTheAxisValuesChange) {
    Walk(0, 1);
    Step(10);
    controller->SetControl(true);
    EXPECT_FALSE(mover->enabled());
    // Checked before any step, so SetControl itself must zero the value, without damping.
    EXPECT_EQ(MoveAmount(), 0.0f);

    const glm::vec3 at = Position();
    Walk(-1, 1);
    Step(10);
    EXPECT_EQ(HValue(), -1.0f);
    EXPECT_EQ(Position(), at);
    EXPECT_EQ(MoveAmount(), 0.0f);
    EXPECT_NEAR(FacingYaw(), 0.0f, 0.05f) << "no turn toward the new input";

    // Another system turned it meanwhile; handing back keeps that facing.
    Walk(0, 0);
    walker->transform().SetRotation(engine::Quat::Euler(0, 120, 0));
    // The current facing has to become the turn target here, or the walker would swing back toward
    // its old one.
    controller->ResetPlayerValues();
    EXPECT_TRUE(mover->enabled());
    Step(20);
    EXPECT_NEAR(FacingYaw(), 120.0f, 0.05f);
    Walk(0, 1);
    Step(10);
    EXPECT_GT(Position().z, at.z + 0.5f) << "free again";
}

class PlayerControllerWithoutPairTest : public SceneFixture {};

TEST_F(PlayerControllerWithoutPairTest, WalksAlongTheMainCamerasFacingAndSaysWhy) {
    LoadScene(R"({"objects": [
        {"name": "MainCamera", "tag": "MainCamera", "rotation": [20, 90, 0], "components": [{"type": "Camera"}]},
        {"name": "Ground", "layer": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [50, 1, 50]}]},
        {"name": "Walker", "components": [
            {"type": "CharacterMover", "height": 1.8, "radius": 0.28, "center": [0, 0.93, 0]},
            {"type": "Animator", "controller": "assets/animators/Walker.json"},
            {"type": "PlayerController", "moveSpeed": 3, "groundCheckLayerMask": ["Ground"]}]}]})");
    QueueStick(GamepadAxis::LeftStickY, 1.0f);
    // One frame more than a second; the tolerance of 0.15 is nearly two frames of walking.
    Step(37);
    const glm::vec3 p = Find("/Walker").transform().position();
    EXPECT_NEAR(p.x, 3.0f, 0.15f) << "forward is the camera's yaw, pitch left out";
    EXPECT_NEAR(p.z, 0.0f, 0.01f);
    // One warning over 37 frames: it is not repeated per frame.
    EXPECT_EQ(CountLogContaining("has no CamerController", engine::LogLevel::Warning), 1);
}

TEST_F(PlayerControllerWithoutPairTest, AWalkerWithoutItsMoverOrAnimatorIsALoadError) {
    for (const char* companion : {R"({"type": "CharacterMover"})", R"({"type": "Animator", "controller": "assets/animators/Walker.json"})"}) {
        // Clears the previous pass's error, so that the count of one belongs to this companion
        // alone.
        ClearLog();
        EXPECT_FALSE(engine().LoadSceneFromText(
            std::string(R"({"objects": [{"name": "Walker", "components": [)") + companion +
                R"(, {"type": "PlayerController", "moveSpeed": 3, "groundCheckLayerMask": ["Ground"]}]}]})",
            "walker"));
        EXPECT_EQ(CountLogContaining("/Walker/PlayerController: needs a CharacterMover and an Animator", engine::LogLevel::Error), 1)
            << ::testing::PrintToString(LogTexts(engine::LogLevel::Error));
    }
}

}  // namespace
}  // namespace courier::test
