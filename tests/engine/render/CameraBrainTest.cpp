/*
 * Runs whole frames over small scenes and reads back the pose and field of view that the brain
 * gives the camera on Main. Virtual cameras compete by priority first and by latest activation
 * second, and a change of winner is either a cut or an eased blend. The rig tests then place one
 * following camera by shoulder, arm and distance, and add walls, damping and shakes. The brain
 * acts during a frame, so each change to a scene needs a Step before its effect on the camera can
 * be read.
 */
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "support/SceneFixture.h"

namespace courier::test {

// Turns and moves its object in LateUpdate, the way the player's camera step does.
class LateMover : public engine::Component {
public:
    glm::vec3 velocity{0.0f};  // units per second
    float yawSpeed = 0.0f;     // degrees per second
    // These names are the keys under which a scene sets the fields, as the scene with the moving
    // target does.
    static void Reflect(engine::TypeBuilder<LateMover>& t) {
        t.Field("velocity", &LateMover::velocity).Field("yawSpeed", &LateMover::yawSpeed);
    }

protected:
    // Moving the target this late in the frame is the point of the class: a brain that read the
    // target before LateUpdate had finished would frame the pose of the frame before.
    void LateUpdate() override {
        transform().Translate(velocity * engine::Time::deltaTime);
        transform().Rotate({0.0f, yawSpeed * engine::Time::deltaTime, 0.0f});
    }
};

namespace {

using engine::CameraBrain;
using engine::VirtualCamera;

// B waits inactive at x 10, so the camera's x divided by 10 reads directly as the progress of a
// blend from A to B. The fields of view, 40 and 60, and the turn of 90 degrees let the other
// blended values be checked too.
constexpr const char* kTwoShots = R"({"objects": [
    {"name": "Main", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "CameraBrain"}]},
    {"name": "A", "position": [0, 0, 0], "components": [{"type": "VirtualCamera", "fieldOfView": 40}]},
    {"name": "B", "active": false, "position": [10, 0, 0], "rotation": [0, 90, 0],
     "components": [{"type": "VirtualCamera", "fieldOfView": 60}]}]})";

class CameraBrainTest : public SceneFixture {
protected:
    // Returns a copy, so a position kept from an earlier frame doesn't change when the camera
    // moves on.
    glm::vec3 CameraAt() { return Find("/Main").transform().position(); }
};

TEST_F(CameraBrainTest, TheBrainBlendsToTheNewestLiveCameraOverItsDefaultTime) {
    LoadScene(kTwoShots);
    CameraBrain& brain = Get<CameraBrain>("/Main");
    Step();
    EXPECT_EQ(CameraAt(), glm::vec3(0, 0, 0)) << "the first shot is a cut";
    EXPECT_FALSE(brain.isBlending());
    EXPECT_FLOAT_EQ(Get<engine::Camera>("/Main").fieldOfView, 40.0f);

    // A blend of 1 s at 0.05 s per frame: 20 frames after the switch it has arrived.
    brain.defaultBlendTime = 1.0f;
    Find("/B").SetActive(true);
    const float dt = 0.05f;
    // The frame that notices the switch is the blend's time zero, so the camera hasn't moved yet.
    // Each later frame adds 0.05 s: ten more make 0.5 s and twenty more complete the blend.
    Step(1, dt);
    EXPECT_EQ(brain.activeCamera().tryGet(), &Get<VirtualCamera>("/B"));
    EXPECT_TRUE(brain.isBlending());
    EXPECT_NEAR(CameraAt().x, 0.0f, 1e-5f) << "the blend starts from the outgoing shot";
    Step(10, dt);  // half way: the eased curve passes the middle at the middle
    EXPECT_NEAR(CameraAt().x, 5.0f, 1e-3f);
    EXPECT_NEAR(Get<engine::Camera>("/Main").fieldOfView, 50.0f, 1e-3f);
    Step(5, dt);  // three quarters of the time: past three quarters of the way (ease out)
    // The easing is t * t * (3 - 2t). At t = 0.75 that is 0.5625 * 1.5 = 0.84375, so x is about
    // 8.44.
    EXPECT_NEAR(CameraAt().x, 10.0f * (0.75f * 0.75f * (3.0f - 1.5f)), 1e-3f);
    // This makes 19 frames after time zero, or 0.95 s: still blending. The single frame after it
    // reaches 1 s and must end the blend.
    Step(4, dt);
    EXPECT_TRUE(brain.isBlending());
    Step(1, dt);
    EXPECT_FALSE(brain.isBlending());
    EXPECT_NEAR(CameraAt().x, 10.0f, 1e-5f);
    EXPECT_LT(engine::Quat::Angle(Find("/Main").transform().rotation(), engine::Quat::Euler(0, 90, 0)), 1e-2f);
}

TEST_F(CameraBrainTest, ASwitchInTheMiddleOfABlendStartsFromWhereTheCameraIs) {
    LoadScene(kTwoShots);
    CameraBrain& brain = Get<CameraBrain>("/Main");
    brain.defaultBlendTime = 1.0f;
    Step();
    Find("/B").SetActive(true);
    // One frame to start the blend and ten to bring it to 0.5 s.
    Step(11, 0.05f);  // half way to B
    const glm::vec3 midway = CameraAt();
    ASSERT_NEAR(midway.x, 5.0f, 1e-3f);
    Find("/B").SetActive(false);  // back to A
    Step(1, 0.05f);
    // The new blend has to start from the pose shown last. Starting from B's own shot would throw
    // the camera from x 5 to x 10 in one frame.
    EXPECT_LT(glm::length(CameraAt() - midway), 1e-4f) << "no jump";
    EXPECT_TRUE(brain.isBlending());
    EXPECT_EQ(brain.activeCamera().tryGet(), &Get<VirtualCamera>("/A"));
    // The way back is timed as a new blend of 1 s, which these 20 frames complete.
    Step(20, 0.05f);
    EXPECT_LT(glm::length(CameraAt()), 1e-5f);
}

TEST_F(CameraBrainTest, PriorityWinsOverRecencyAndLosingTheLiveCameraFallsBackToTheOther) {
    LoadScene(kTwoShots);
    CameraBrain& brain = Get<CameraBrain>("/Main");
    brain.defaultBlendTime = 0.0f;  // cuts
    // Set before B is switched on, so B arrives as the newer camera but with the lower priority.
    Get<VirtualCamera>("/A").priority = 20;
    Step();
    Find("/B").SetActive(true);
    Step();
    EXPECT_EQ(brain.activeCamera().tryGet(), &Get<VirtualCamera>("/A")) << "the newer camera has a lower priority";
    // Only the component is switched off here, while B further down goes with its whole object.
    // Either way the camera must drop out of the choice.
    Get<VirtualCamera>("/A").SetEnabled(false);
    Step();
    EXPECT_EQ(brain.activeCamera().tryGet(), &Get<VirtualCamera>("/B"));
    EXPECT_EQ(CameraAt(), glm::vec3(10, 0, 0));
    Find("/B").SetActive(false);
    Step();
    EXPECT_FALSE(brain.activeCamera());
    EXPECT_EQ(CameraAt(), glm::vec3(10, 0, 0)) << "with no live camera the camera stays";
}

TEST_F(CameraBrainTest, TheRigFramesATargetMovedInLateUpdateInTheSameFrame) {
    LoadScene(R"({"objects": [
        {"name": "Main", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "CameraBrain"}]},
        {"name": "Target", "position": [0, 1, 0], "components": [{"type": "LateMover", "velocity": [0, 0, 3.6], "yawSpeed": 36}]},
        {"name": "Follow", "components": [{"type": "VirtualCamera", "follow": "/Target", "damping": [0, 0, 0],
          "shoulderOffset": [0.5, 0.2, 0], "verticalArmLength": 0.4, "cameraSide": 1, "cameraDistance": 4}]}]})");
    // Several frames of moving and turning, so that a lag of even one frame would show against the
    // target's final pose.
    Step(10);
    const engine::Transform& target = Find("/Target").transform();
    const glm::quat rot = target.rotation();
    // The shoulder's 0.2 and the arm's 0.4 add up to 0.6 in height, and the camera sits 4 behind.
    // The offset is turned by the target's rotation, so it follows the yaw as well.
    const glm::vec3 expected = target.position() + rot * glm::vec3(0.5f, 0.2f + 0.4f, -4.0f);
    EXPECT_LT(glm::length(CameraAt() - expected), 1e-4f);
    EXPECT_LT(engine::Quat::Angle(Find("/Main").transform().rotation(), rot), 1e-2f);

    // Camera side 0 puts the shoulder on the left.
    Get<VirtualCamera>("/Follow").cameraSide = 0.0f;
    // The mover is stopped because rot was copied earlier and is used again below. If the target
    // kept turning, that copy would no longer match it.
    Get<LateMover>("/Target").velocity = glm::vec3(0.0f);
    Get<LateMover>("/Target").yawSpeed = 0.0f;
    Step();
    const glm::vec3 left = target.position() + rot * glm::vec3(-0.5f, 0.6f, -4.0f);
    EXPECT_LT(glm::length(CameraAt() - left), 1e-4f);
}

TEST_F(CameraBrainTest, AWallOnTheBlockingLayersPullsTheShotInFrontOfIt) {
    LoadScene(R"({"objects": [
        {"name": "Main", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "CameraBrain"}]},
        {"name": "Target", "position": [0, 1, 0]},
        {"name": "Follow", "components": [{"type": "VirtualCamera", "follow": "/Target", "damping": [0, 0, 0],
          "shoulderOffset": [0.6, 0, 0], "verticalArmLength": 0, "cameraSide": 1, "cameraDistance": 4,
          "cameraCollisionFilter": ["Default"], "cameraRadius": 0.2}]},
        {"name": "Behind", "position": [0.6, 1, -2.5], "components": [{"type": "BoxCollider", "size": [4, 4, 1]}]},
        {"name": "Beside", "layer": "Default", "position": [0.6, 1, 5], "components": [{"type": "BoxCollider", "size": [0.2, 4, 2]}]},
        {"name": "Glass", "layer": "Water", "position": [0.6, 1, -1], "components": [{"type": "BoxCollider", "size": [4, 4, 0.1]}]}]})");
    // Unblocked, the camera would stand at z -4. Its radius of 0.2 keeps it off the face, at -2 +
    // 0.2 = -1.8.
    Step();
    // The wall's face is at z = -2; the glass in front of it is on a layer that does not block.
    EXPECT_LT(glm::length(CameraAt() - glm::vec3(0.6f, 1, -1.8f)), 1e-3f) << CameraAt().z;

    // Beside a wall on the right, the shoulder itself is pulled in toward the target.
    Find("/Target").transform().SetPosition({0, 1, 5});
    Find("/Behind").SetActive(false);
    engine::Physics::SyncTransforms();
    Step();
    // Beside covers x 0.5 to 0.7, so the shoulder at 0.6 would be inside it. It stops one camera
    // radius short of the near face, at 0.3.
    EXPECT_NEAR(CameraAt().x, 0.5f - 0.2f, 1e-3f);
    // Nothing stands behind the target now, so the full distance of 4 is kept: 5 - 4 = 1.
    EXPECT_NEAR(CameraAt().z, 1.0f, 1e-3f);

    // Without blocking layers the rig keeps its full length.
    Get<VirtualCamera>("/Follow").cameraCollisionFilter = engine::LayerMask{};
    Step();
    EXPECT_NEAR(CameraAt().x, 0.6f, 1e-3f);
}

TEST_F(CameraBrainTest, DampingLetsTheCameraLagAndThenSettle) {
    LoadScene(R"({"objects": [
        {"name": "Main", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "CameraBrain"}]},
        {"name": "Target"},
        {"name": "Follow", "components": [{"type": "VirtualCamera", "follow": "/Target", "damping": [0, 0.5, 0],
          "shoulderOffset": [0, 0, 0], "verticalArmLength": 0, "cameraDistance": 2}]}]})");
    // Lets the camera settle on the target first, so that the jump to y 3 is the only thing being
    // damped.
    Step();
    Find("/Target").transform().SetPosition({0, 3, 0});
    Step(1, 0.05f);
    const float y = CameraAt().y;
    EXPECT_GT(y, 0.0f);
    // The exponent is 4.60517 / 0.5 * 0.05, about 0.46, so one frame covers about 37% of the way
    // and y is near 1.11.
    EXPECT_NEAR(y, 3.0f * (1.0f - std::exp(-4.60517f / 0.5f * 0.05f)), 1e-4f) << "one frame moves a fraction of the way";
    Step(10, 0.05f);  // 0.5 s after the jump: 99% there
    // One percent of the 3 units is 0.03, which the tolerance just covers.
    EXPECT_NEAR(CameraAt().y, 3.0f, 0.031f);
    // Zero damping can't go through the quotient used above, which would divide by zero. The whole
    // distance has to come back, exactly.
    EXPECT_EQ(engine::DampStep(2.0f, 0.0f, 0.05f), 2.0f) << "no damping follows at once";
}

TEST_F(CameraBrainTest, AShakeMovesOnlyThatFramesOutput) {
    LoadScene(kTwoShots);
    CameraBrain& brain = Get<CameraBrain>("/Main");
    Step();
    // Two shakes in one frame add up: 0.2 + 0.1 on x and 0.1 on y. Shot A stands unrotated at the
    // origin, so the sum can be read straight from the camera's position.
    brain.AddShake({0.2f, 0, 0}, {0, 0, 0});
    brain.AddShake({0.1f, 0.1f, 0}, {0, 0, 0});
    Step();
    EXPECT_LT(glm::length(CameraAt() - glm::vec3(0.3f, 0.1f, 0)), 1e-5f);
    Step();
    // Compared exactly: the shake must not leak into the shot the next frame starts from, or
    // repeated shakes would make the camera drift.
    EXPECT_EQ(CameraAt(), glm::vec3(0, 0, 0));
}

}  // namespace
}  // namespace courier::test

COURIER_TYPE(courier::test::LateMover)
