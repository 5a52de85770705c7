/*
 * Feeds stick values to an orbiting camera and checks the yaw and pitch it accumulates, the pose
 * built from them, and the heading a walker takes from that yaw. Tests set angles directly or
 * through Look, then call Step so the camera acts on them. Expected turns are counted in frames
 * times kRate.
 */
#include "engine/core/Application.h"
#include "engine/math/Quat.h"
#include "game/support/AxisWalkerFixture.h"

namespace courier::test {
namespace {

class CamerControllerTest : public AxisWalkerFixture {
protected:
    // The cursor state is static and outlives the scene, so the lock taken by the camera would
    // otherwise carry over into later tests.
    void TearDown() override {
        engine::Cursor::visible = true;
        engine::Cursor::lockState = engine::CursorLockMode::None;
    }
    bool& Invert(const char* name) { return Member<bool>(*camera, "CamerController", name); }
    // Degrees per frame at full axis: factor 1, framing speed 2, 25 per second.
    static constexpr float kRate = 2.0f * 25.0f * kFrame;
};

TEST_F(CamerControllerTest, HidesAndLocksTheCursorWhenCreated) {
    EXPECT_FALSE(engine::Cursor::visible);
    EXPECT_EQ(engine::Cursor::lockState, engine::CursorLockMode::Locked);
}

TEST_F(CamerControllerTest, EachInvertFlagFlipsTheAxisItNames) {
    struct Case {
        bool invertX, invertY;
        float yawSign, pitchSign;
    };
    // The flags name the axis of rotation, not of the stick: invertX flips pitch, the turn about
    // x, and invertY flips yaw.
    for (const Case c : {Case{false, false, 1, 1}, Case{true, false, 1, -1}, Case{false, true, -1, 1}, Case{true, true, -1, -1}}) {
        SCOPED_TRACE(testing::Message() << "invertX " << c.invertX << " invertY " << c.invertY);
        Invert("invertX") = c.invertX;
        Invert("invertY") = c.invertY;
        Yaw() = 0;
        // Far enough from both pitch clamps, -6 and 45, that a turn either way is not cut short.
        Pitch() = 20;
        Look(0.5f, 0.5f);
        Step();  // the stick arrives
        const float yaw = Yaw(), pitch = Pitch();
        Step();
        EXPECT_NEAR(Yaw() - yaw, c.yawSign * 0.5f * kRate, 1e-4f);
        EXPECT_NEAR(Pitch() - pitch, c.pitchSign * 0.5f * kRate, 1e-4f);
        Look(0, 0);
        Step();
    }
}

TEST_F(CamerControllerTest, PitchStopsAtItsClampsAndYawGrowsWithoutWrapping) {
    Look(0, 1);
    // At about 1.39 degrees a frame, 60 frames turn some 83 degrees and the 80 below some 111, so
    // both runs reach their clamp with room to spare.
    Step(60);
    EXPECT_EQ(Pitch(), 45.0f);
    Look(0, -1);
    Step(80);
    EXPECT_EQ(Pitch(), -6.0f);

    Yaw() = 350.0f;
    Look(1, 0);
    Step();
    Step(10);
    // The single step and the ten after it all turn: 350 + 11 x 1.39 is about 365.3, past a full
    // circle.
    EXPECT_NEAR(Yaw(), 350.0f + 11 * kRate, 1e-3f);
    EXPECT_GT(Yaw(), 360.0f);
}

TEST_F(CamerControllerTest, SitsThreeUnitsBehindThePivotBesideItsTargetAndLooksAlongTheOrbit) {
    walker->transform().SetPosition({4, 0, -2});
    Yaw() = 30.0f;
    Pitch() = 20.0f;
    Step();
    const glm::vec3 target = walker->transform().position();
    const glm::quat view = engine::Quat::Euler(20, 30, 0);
    // The shoulder offset is added in world axes and does not turn with the view; only the three
    // units back do. Here the pivot is (4.5, 1.5, -2).
    const glm::vec3 expected = target + glm::vec3(0.5f, 1.5f, 0) - view * glm::vec3(0, 0, 3);
    const engine::Transform& t = Find("/MainCamera").transform();
    EXPECT_NEAR(glm::distance(t.position(), expected), 0.0f, 1e-4f);
    EXPECT_NEAR(engine::Quat::Angle(t.rotation(), view), 0.0f, 0.01f);
    EXPECT_NEAR(engine::Quat::Angle(camera->PlanarRotation(), engine::Quat::Euler(0, 30, 0)), 0.0f, 0.01f);
}

TEST_F(CamerControllerTest, OrbitingTurnsTheWayTheWalkerGoes) {
    Look(1, 0);
    // 90 / 1.39 is 64.8, cut to 64, plus one: 65 frames, or about 90.3 degrees. The check below
    // therefore uses the yaw actually reached.
    Step(int(90.0f / kRate) + 1);  // a quarter turn, give or take a frame
    Look(0, 0);
    Step();
    const float yaw = Yaw();
    Walk(0, 1);
    Step(2);
    const glm::vec3 from = Position();
    Step(36);
    const glm::vec3 d = Position() - from;
    const float rad = glm::radians(yaw);
    EXPECT_NEAR(d.x, 3.0f * std::sin(rad), 0.03f);
    EXPECT_NEAR(d.z, 3.0f * std::cos(rad), 0.03f);
}

}  // namespace
}  // namespace courier::test
