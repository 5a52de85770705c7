// Level 1 played with fingers only, as on a phone: the on-screen stick, buttons and the
// touch zone of the level's own HUD, through the input system's touches.
#include "engine/input/InputSystem.h"
#include "engine/math/Quat.h"
#include "engine/ui/TextLabel.h"
#include "game/player/MovekitInputs.h"
#include "game/player/ThirdPersonController.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

// Screen points of the level's HUD at 1920 x 1080 (origin bottom-left).
constexpr glm::vec2 kStick{260, 260};
constexpr glm::vec2 kJump{1760, 160};
constexpr glm::vec2 kSprint{1560, 120};
constexpr glm::vec2 kLookArea{1400, 700};

class Level1TouchTest : public SceneFixture {
protected:
    void SetUp() override {
        LoadContentScene("1");
        controller = &Get<Movekit::ThirdPersonController>("/Player");
        Play(10);
    }
    // Frames with a look speed set, as the rifle sets it every frame once it is carried.
    void Play(int frames) {
        // The speed goes in before every Step, so no frame of these tests runs without one; a bare
        // Step() would skip it.
        for (int i = 0; i < frames; ++i) {
            controller->SetSensitivity(1.0f);
            Step();
        }
    }
    // Only queues the event: nothing reacts until a following Play steps a frame. The position is
    // absolute, in screen pixels, and one finger keeps its id from Began to Ended, so fingers held
    // together need different ids.
    void Finger(int id, glm::vec2 at, engine::TouchPhase phase) {
        engine::InputEvent e;
        e.kind = engine::InputEvent::Kind::Touch;
        e.device = engine::InputDevice::Touchscreen;
        e.phase = phase;
        e.code = id;
        e.value = at;
        // A moving finger still counts as pressed; Ended, like the other phases, leaves this
        // false.
        e.pressed = phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved;
        engine::InputSystem::Current()->Queue(e);
    }
    // In degrees and not unwrapped. The tests subtract two readings, which holds only while the
    // turn does not cross the point where the angle wraps.
    float CameraYaw() { return engine::Quat::EulerAngles(Find("/Player/VistarigCameraTarget").transform().rotation()).y; }
    // Angles above 180 become negative, so pitches on both sides of level compare with a plain
    // less-than: 350 reads as -10, which is below 5.
    float CameraPitch() {
        const float x = engine::Quat::EulerAngles(Find("/Player/VistarigCameraTarget").transform().rotation()).x;
        return x > 180.0f ? x - 360.0f : x;
    }
    glm::vec3 Position() { return Find("/Player").transform().position(); }
    std::string Label(std::string_view path) { return Get<engine::TextLabel>(path).text(); }

    // Null until SetUp has loaded the scene. Play dereferences it, so it must be set before the
    // first frame.
    Movekit::ThirdPersonController* controller = nullptr;
};

TEST_F(Level1TouchTest, ADragOnTheLookAreaSwitchesToTouchAndTurnsTheCameraUntilTheFingerLifts) {
    EXPECT_EQ(Label("/HUD/ControlSchemeText"), "KeyboardMouse");
    const float yaw0 = CameraYaw();
    const float pitch0 = CameraPitch();
    Finger(0, kLookArea, engine::TouchPhase::Began);
    Play(1);
    EXPECT_EQ(Label("/HUD/ControlSchemeText"), "Touch") << "a touch switches the control scheme";
    EXPECT_NEAR(CameraYaw(), yaw0, 1e-3f) << "nothing turns before the finger moves";
    // Each pass moves the finger 8 pixels right and 3 up from the last point. After six it is at
    // (48, 18) from the start, the same point the Ended event carries, so the lift adds no
    // movement of its own.
    for (int i = 1; i <= 6; ++i) {
        Finger(0, kLookArea + glm::vec2(8.0f * static_cast<float>(i), 3.0f * static_cast<float>(i)), engine::TouchPhase::Moved);
        Play(1);
    }
    const float turned = CameraYaw() - yaw0;
    EXPECT_GT(turned, 5.0f) << "a drag to the right turns the camera right";
    EXPECT_LT(CameraPitch(), pitch0) << "a drag upward raises the view";
    Finger(0, kLookArea + glm::vec2(48, 18), engine::TouchPhase::Ended);
    // One frame takes in the lift before the reference yaw is read; the ten after it must leave
    // that yaw alone.
    Play(1);
    const float lifted = CameraYaw();
    Play(10);
    EXPECT_NEAR(CameraYaw(), lifted, 1e-3f) << "lifting the finger ends the turn";
}

TEST_F(Level1TouchTest, TheStickWalksAndTheButtonsSprintAndJump) {
    auto& inputs = Get<Movekit::MovekitInputs>("/Player");
    Play(20);  // the first jump timeout runs out
    const float groundY = Position().y;
    Finger(2, kJump, engine::TouchPhase::Began);
    // The frame in between lets the press and the release reach the game in separate steps.
    Play(1);
    Finger(2, kJump, engine::TouchPhase::Ended);
    float apex = groundY;
    // The height is sampled once a frame, so the true top can fall between two samples; the
    // tolerance below leaves room for that.
    for (int i = 0; i < 30; ++i) {
        Play(1);
        apex = std::max(apex, Position().y);
    }
    EXPECT_NEAR(apex - groundY, 1.2f, 0.15f) << "the jump button jumps";

    const glm::vec3 start = Position();
    // Stick pushed fully forward: the player walks away from the camera (+z).
    Finger(0, kStick, engine::TouchPhase::Began);
    Play(1);
    Finger(0, kStick + glm::vec2(0, 100), engine::TouchPhase::Moved);
    Play(36);
    const float walked = Position().z - start.z;
    EXPECT_NEAR(inputs.move.y, 1.0f, 1e-3f);
    EXPECT_NEAR(walked, 2.0f, 0.3f) << "a second at walking speed";
    EXPECT_NEAR(Position().x, start.x, 0.05f);

    // Finger 0 still holds the stick here, so this also checks that two touches work side by side.
    Finger(1, kSprint, engine::TouchPhase::Began);
    Play(36);
    EXPECT_TRUE(inputs.sprint);
    // Takes the walked part off the total: from z 0 to 2 walking and then to 7 would count as 5.
    EXPECT_GT(Position().z - start.z - walked, 4.0f) << "a second at sprint speed";
    Finger(1, kSprint, engine::TouchPhase::Ended);
    Finger(0, kStick + glm::vec2(0, 100), engine::TouchPhase::Ended);
    Play(2);
    EXPECT_FALSE(inputs.sprint);
    EXPECT_EQ(inputs.move, glm::vec2(0, 0)) << "letting go of the stick stops the player";

}

}  // namespace
}  // namespace courier::test
