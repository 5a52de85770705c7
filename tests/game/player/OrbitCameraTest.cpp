#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/math/Mathf.h"
#include "engine/math/NumberText.h"
#include "engine/math/Quat.h"
#include "engine/storage/Prefs.h"
#include "game/player/TppShooterController.h"
#include "game/support/YardFixture.h"

namespace courier::test {
namespace {

class OrbitCameraTest : public YardFixture {
protected:
    glm::vec3 TargetAngles() { return engine::Quat::EulerAngles(Find("/Player/VistarigCameraTarget").transform().rotation()); }
    void Scheme(const char* name) { Get<engine::PlayerInput>("/Player").SwitchCurrentControlScheme(name); }
    void Touch(glm::vec2 at, engine::TouchPhase phase) {
        engine::InputEvent e;
        e.kind = engine::InputEvent::Kind::Touch;
        e.device = engine::InputDevice::Touchscreen;
        e.phase = phase;
        e.code = 0;
        e.value = at;
        e.pressed = phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved;
        engine::InputSystem::Current()->Queue(e);
    }
};

TEST_F(OrbitCameraTest, TheGunHandsTheCameraItsNormalOrAimLookSpeedFromTheFirstFrame) {
    controller->SetSensitivity(0.0f);
    Scheme("KeyboardMouse");
    inputs->look = {10, 0};
    Step();
    EXPECT_NEAR(TargetAngles().y, 10.0f, 1e-3f) << "the gun steps first and sets its normal sensitivity, 1";
    inputs->aim = true;
    Step();
    EXPECT_NEAR(TargetAngles().y, 15.0f, 1e-3f) << "aiming: 0.5";
}

TEST_F(OrbitCameraTest, MouseLookRunsAtTimeScaleZeroAndStickLookDoesNot) {
    controller->SetSensitivity(1.0f);
    Scheme("KeyboardMouse");
    inputs->look = {10, 0};
    engine::Time::timeScale = 0.0f;
    Step();
    EXPECT_NEAR(TargetAngles().y, 10.0f, 1e-3f) << "mouse deltas are not scaled by the frame time";
    Scheme("Gamepad");
    Step(3);
    EXPECT_NEAR(TargetAngles().y, 10.0f, 1e-3f) << "stick look stops while paused";
    engine::Time::timeScale = 1.0f;
    Step();
    EXPECT_NEAR(TargetAngles().y, 10.0f + 10.0f * kFrame, 1e-3f);
}

TEST_F(OrbitCameraTest, SmallLookInputTurnsNothingAndPitchStaysWithinItsClamps) {
    controller->SetSensitivity(1.0f);
    Scheme("KeyboardMouse");
    inputs->look = {0.09f, 0.0f};  // squared length below 0.01
    Step(10);
    EXPECT_NEAR(TargetAngles().y, 0.0f, 1e-4f);
    inputs->look = {0, 50};
    Step(10);
    EXPECT_NEAR(TargetAngles().x, 70.0f, 1e-3f);
    inputs->look = {0, -50};
    Step(10);
    EXPECT_NEAR(TargetAngles().x, 330.0f, 1e-3f);  // -30
}

TEST_F(OrbitCameraTest, LookMessagesAreGatedButSettersAreNot) {
    inputs->cursorInputForLook = false;
    inputs->OnLook(engine::InputValue{{3, 4}});
    EXPECT_EQ(inputs->look, glm::vec2(0, 0));
    inputs->LookInput({3, 4});
    EXPECT_EQ(inputs->look, glm::vec2(3, 4));
    inputs->cursorInputForLook = true;
    inputs->OnLook(engine::InputValue{{1, 2}});
    EXPECT_EQ(inputs->look, glm::vec2(1, 2));
}

TEST_F(OrbitCameraTest, ADragOnTheTouchZoneTurnsByTheFactorOfTheLatestFrameWithLookInput) {
    controller->SetSensitivity(1.0f);
    Scheme("Gamepad");
    inputs->look = {1, 0};
    Step();  // the stored factor becomes this frame's time
    inputs->look = {0, 0};
    const float yaw0 = TargetAngles().y;
    // The touch zone's pointer events call TouchInputs: 12 px turn by 12 x rotationSpeed.
    Touch({1500, 600}, engine::TouchPhase::Began);
    Step();
    EXPECT_NEAR(TargetAngles().y, yaw0, 1e-4f) << "no turn before the finger moves";
    Touch({1512, 600}, engine::TouchPhase::Moved);
    Step();
    Step(2);  // a finger that rests keeps turning at its last value
    EXPECT_NEAR(TargetAngles().y - yaw0, 3 * 120.0f * kFrame, 2e-3f);
    Touch({1512, 600}, engine::TouchPhase::Ended);
    Step();
    const float afterLift = TargetAngles().y;
    Step(3);
    EXPECT_NEAR(TargetAngles().y, afterLift, 1e-4f) << "lifting the finger ends the turn";
}

TEST_F(OrbitCameraTest, SensitivityStepsInTenthsUpToTwoPointZeroZeroZeroZeroZeroTwoAndIsStored) {
    EXPECT_EQ(Label("/HUD/SensitivityText"), "1");
    EXPECT_EQ(engine::Prefs::GetFloat("SensitivitySave"), 1.0f);
    for (int i = 0; i < 10; ++i) controller->IncreaseSense();
    EXPECT_EQ(Label("/HUD/SensitivityText"), "2.0");
    EXPECT_EQ(engine::Prefs::GetFloat("SensitivitySave"), 2.0000002f);
    controller->IncreaseSense();
    EXPECT_EQ(engine::Prefs::GetFloat("SensitivitySave"), 2.0000002f) << "refused above 2";
    for (int i = 0; i < 30; ++i) controller->DecreaseSense();
    EXPECT_EQ(Label("/HUD/SensitivityText"), "0.0");
    EXPECT_LE(engine::Prefs::GetFloat("SensitivitySave"), 0.0f);
    Step();
    // The next level reads the stored value.
    const float stored = engine::Prefs::GetFloat("SensitivitySave");
    LoadYard();
    Step();
    EXPECT_EQ(Label("/HUD/SensitivityText"), engine::FloatText(stored).str());
}

}  // namespace
}  // namespace courier::test

namespace courier::test {
namespace {

// Look input turns by look x factor x sensitivity x lookSense, the factor being 1 for the
// mouse and the frame time for any other scheme; the pitch is clamped and the override
// is added after the clamp.
TEST_F(OrbitCameraTest, LookTurnsByTheSchemesFactorTheSensitivityAndTheLookSense) {
    struct Case {
        const char* what;
        const char* scheme;
        float sensitivity, lookSense;
        glm::vec2 look;
        bool locked;
        float angleOverride;
        float yaw, pitch;  // expected after one frame, degrees
    } cases[] = {
        {"mouse", "KeyboardMouse", 1, 1, {10, 5}, false, 0, 10, 5},
        {"mouse, both factors", "KeyboardMouse", 2, 1.5f, {10, 0}, false, 0, 30, 0},
        {"stick, per second", "Gamepad", 1, 0.5f, {36, 0}, false, 0, 36 * kFrame * 0.5f, 0},
        {"locked camera", "KeyboardMouse", 1, 1, {10, 5}, true, 0, 0, 0},
        {"override after the clamp", "KeyboardMouse", 1, 1, {0, 100}, false, 10, 0, 80},
        {"pitch wraps once past -360", "KeyboardMouse", 1, 1, {0, -370}, false, 0, 0, -10},
        {"pitch wraps once past 360", "KeyboardMouse", 1, 1, {0, 380}, false, 0, 0, 20},
        {"yaw wraps and keeps its angle", "KeyboardMouse", 1, 1, {-400, 0}, false, 0, -40, 0},
    };
    for (const auto& c : cases) {
        engine::Prefs::SetInt("SensitivitySaveCheck", 1);
        engine::Prefs::SetFloat("SensitivitySave", c.lookSense);
        LoadYard();
        Step();
        // The gun hands the controller its own look speed every frame: off here, so that
        // the case's sensitivity holds.
        Get<TppShooterController>("/Player").SetEnabled(false);
        controller->SetSensitivity(c.sensitivity);
        controller->LockCameraPosition = c.locked;
        controller->CameraAngleOverride = c.angleOverride;
        Scheme(c.scheme);
        inputs->look = c.look;
        Step();
        const glm::vec3 angles = TargetAngles();
        EXPECT_NEAR(engine::Mathf::DeltaAngle(c.yaw, angles.y), 0.0f, 1e-3f) << c.what;
        EXPECT_NEAR(engine::Mathf::DeltaAngle(c.pitch, angles.x), 0.0f, 1e-3f) << c.what;
    }
}

// The touch turn uses the factor stored by the latest frame with look input: none before
// any (0), 1 after mouse look. A touch that begins while the stick holds the pointer
// (PointerEnterDrag) does not start it and ends one that runs; a canceled touch leaves it on.
TEST_F(OrbitCameraTest, TheTouchTurnFollowsTheStoredFactorThePointerDragFlagAndTheTouchPhases) {
    controller->SetSensitivity(1.0f);
    Scheme("KeyboardMouse");
    // A drag of 12 px (past the drag threshold) turns 12 x rotationSpeed 10 = 120 per frame at factor 1.
    auto drag = [&](glm::vec2 from, float dx) {
        Touch(from, engine::TouchPhase::Began);
        Step();
        Touch(from + glm::vec2(dx, 0), engine::TouchPhase::Moved);
    };
    auto turnOfAFrame = [&] {
        const float before = TargetAngles().y;
        Step();
        return engine::Mathf::DeltaAngle(before, TargetAngles().y);
    };
    drag({1500, 600}, 12);
    EXPECT_NEAR(turnOfAFrame(), 0.0f, 1e-4f) << "no look input yet: the factor is 0";
    Touch({1512, 600}, engine::TouchPhase::Ended);
    Step();

    Scheme("KeyboardMouse");  // the touch switched to the touch scheme
    inputs->look = {1, 0};
    Step();  // mouse look: the stored factor becomes 1, and stays while touches switch the scheme back
    inputs->look = {0, 0};
    drag({1500, 600}, 12);
    EXPECT_NEAR(turnOfAFrame(), 120.0f, 1e-3f);
    controller->PointerEnterDrag();
    EXPECT_NEAR(turnOfAFrame(), 120.0f, 1e-3f) << "the flag alone stops nothing";
    Touch({1512, 600}, engine::TouchPhase::Canceled);
    EXPECT_NEAR(turnOfAFrame(), 120.0f, 1e-3f) << "a canceled touch keeps turning";
    drag({1500, 600}, 12);
    EXPECT_NEAR(turnOfAFrame(), 0.0f, 1e-3f) << "a touch begun during the stick's drag ends the turn";
    EXPECT_NEAR(turnOfAFrame(), 0.0f, 1e-3f) << "and starts none";
    controller->PointerEndDrag();
    Touch({1512, 600}, engine::TouchPhase::Ended);
    Step();
    drag({1500, 600}, -12);
    EXPECT_NEAR(turnOfAFrame(), -120.0f, 1e-3f) << "after the stick lets go";
}

}  // namespace
}  // namespace courier::test
