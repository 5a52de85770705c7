#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/math/NumberText.h"
#include "engine/math/Quat.h"
#include "engine/storage/Prefs.h"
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

TEST_F(OrbitCameraTest, NothingTurnsBeforeTheGunSetsASensitivity) {
    inputs->look = {10, 0};
    Step(5);
    EXPECT_NEAR(TargetAngles().y, 0.0f, 1e-4f);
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
