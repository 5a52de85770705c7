// The rifle: cadence, magazine and reload, aim presentation and look speed, the aim hold
// on the facing, and auto-aim (choosing, replacing, lags, loss of the target).
#include <glm/geometric.hpp>

#include "engine/animation/Rig.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/render/CameraBrain.h"
#include "engine/math/Quat.h"
#include "engine/ui/Toggle.h"
#include "game/player/GunFixture.h"

namespace courier::test {
namespace {

// Timing tests here step by kExact, 1/64 s, which binary floating point holds exactly. Half a
// second is therefore exactly 32 frames, while 0.1 s (6.4 frames) takes 7 and 0.3 s (19.2 frames)
// takes 20.
class TppShooterControllerTest : public GunFixture {};

TEST_F(TppShooterControllerTest, HeldFireShootsAfterHalfASecondThenOncePerTenthOrPerFrameAndRaisesNoAmmoWhenEmpty) {
    struct Case {
        float dt;
        int firstShot;  // frame of the first shot
        int gap;        // frames between shots
    };
    // With frames of 0.25 s the half second is over in frame 2, and each frame outlasts the 0.1 s
    // cadence. A long frame still fires one shot, not the two that would fit into it.
    for (const Case c : {Case{kExact, 32, 7}, Case{0.25f, 2, 1}}) {
        SCOPED_TRACE(c.dt);
        // Each case starts from a newly loaded yard, so shots fired in the previous one do not
        // shorten this magazine.
        LoadYard();
        SetUp();
        inputs->aim = inputs->shoot = true;
        // Covers the first shot, the 29 gaps up to the thirtieth and five more frames: 32 + 29 * 7
        // + 5 = 240 for the first case.
        const std::vector<int> shots = CountChanges(c.firstShot + 29 * c.gap + 5, c.dt);
        ASSERT_EQ(shots.size(), 30u) << "no reload while fire is held in aim";
        EXPECT_EQ(shots[0], c.firstShot);
        for (size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(shots[i] - shots[i - 1], c.gap) << i;
        EXPECT_EQ(Count(), "0");
        EXPECT_EQ(Label("/HUD/BulletText3"), "0");
        EXPECT_EQ(Label("/Player/AimPivot/Rifle/BulletCountSign"), "0");
        // One event in the step of the last shot plus the five extra frames counted above.
        EXPECT_EQ(noAmmo, 6) << "in the step of the last shot and in every one after";
    }
}

TEST_F(TppShooterControllerTest, EachShotMakesOneBulletAtTheMuzzleFacingTheAimPoint) {
    AddWall("Wall", {0, 2, 15}, {40, 10, 1});
    inputs->aim = inputs->shoot = true;
    // 31 frames stop one short of the half second, so the bullet found after the next step is new
    // and still at the muzzle.
    Step(31, kExact);
    EXPECT_TRUE(Bullets().empty());
    Step(1, kExact);
    ASSERT_EQ(Bullets().size(), 1u);
    const engine::GameObject& bullet = *Bullets()[0];
    const glm::vec3 muzzle = Find("/Player/AimPivot/Rifle/Muzzle").transform().position();
    EXPECT_LT(glm::distance(bullet.transform().position(), muzzle), 1e-4f);
    EXPECT_EQ(bullet.tag(), "Bullet");
    EXPECT_GT(bullet.transform().forward().z, 0.95f) << "toward the wall the screen centre sees";
}

TEST_F(TppShooterControllerTest, TheMagazineRefillsFromTheReleaseStepOncePerHalfSecondInAimOrThreeTenthsOutOfIt) {
    for (const bool keepAiming : {true, false}) {
        SCOPED_TRACE(keepAiming);
        LoadYard();
        SetUp();
        Step(30, kExact);  // full: the reload countdown runs on below zero
        inputs->aim = inputs->shoot = true;
        // 32 frames to the first shot, 203 for the other 29 and 40 more with fire held, which must
        // not refill anything.
        Step(32 + 29 * 7 + 40, kExact);  // empty, and held a while longer
        ASSERT_EQ(Count(), "0");
        inputs->shoot = false;
        inputs->aim = keepAiming;
        Step(1, kExact);
        EXPECT_EQ(Count(), "1") << "the countdown ran below zero before the burst";
        const std::vector<int> refills = CountChanges(100, kExact);
        const int gap = keepAiming ? 32 : 20;  // 0.5 s or 0.3 s of 1/64 s frames
        ASSERT_GE(refills.size(), 3u);
        // Refills come at 32, 64 and 96 frames in aim, or at 20, 40 and 60 out of it, so the
        // window of 100 holds at least three in either case.
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(refills[i], gap * static_cast<int>(i + 1));
    }
}

TEST_F(TppShooterControllerTest, TheCadenceCountdownRunsOnlyWhileFireIsHeldInAim) {
    struct Case {
        int heldAfterShot;  // frames fire stays held after a shot
        int nextShotAfter;  // frames of holding before the next shot
    };
    // Released 3/64 s after a shot: the 0.1 s countdown has 0.053 s left; released at the
    // shot itself: the full 0.1 s (7 frames).
    for (const Case c : {Case{3, 4}, Case{0, 7}}) {
        SCOPED_TRACE(c.heldAfterShot);
        LoadYard();
        SetUp();
        inputs->aim = inputs->shoot = true;
        ASSERT_EQ(FramesToNextShot(kExact), 32);
        Step(c.heldAfterShot, kExact);
        inputs->shoot = false;
        // Together with the 50 frames below this is over two seconds, far more than 0.1 s: a
        // countdown that ran here would let the next shot come at once.
        Step(100, kExact);  // aiming without fire
        inputs->aim = false;
        Step(50, kExact);  // not aiming
        inputs->aim = true;
        Step(1, kExact);
        inputs->shoot = true;
        EXPECT_EQ(FramesToNextShot(kExact), c.nextShotAfter);
    }
}

TEST_F(TppShooterControllerTest, AimingShowsTheAimCameraRifleCrosshairAndFireButtonsAndStoppingHidesThem) {
    Step(2);
    for (const char* path : {"/AimCamera", "/Player/AimPivot/Rifle", "/HUD/Crosshair", "/HUD/ShootButton",
                             "/HUD/LeftShootButton", "/HUD/BulletText3", "/OverviewCamera"})
        EXPECT_FALSE(Shown(path)) << path;
    EXPECT_TRUE(Shown("/HUD/BulletText"));
    inputs->aim = true;
    // 20 frames are over half a second, enough for the layer weight to ease close to 1, though not
    // exactly to it; hence the loose limits on the weight here and after aiming stops.
    Step(20);
    for (const char* path : {"/AimCamera", "/Player/AimPivot/Rifle", "/HUD/Crosshair", "/HUD/ShootButton",
                             "/HUD/LeftShootButton", "/HUD/BulletText3"})
        EXPECT_TRUE(Shown(path)) << path;
    EXPECT_TRUE(gun->OnAim());
    EXPECT_GT(animator->GetLayerWeight(1), 0.95f) << "the aim layer eases in";
    EXPECT_EQ(Get<engine::Rig>("/Player/AimRig").weight, 1.0f);
    EXPECT_EQ(Get<engine::CameraBrain>("/MainCamera").defaultBlendTime, 0.2f);
    inputs->aim = false;
    Step(20);
    EXPECT_FALSE(Shown("/AimCamera"));
    EXPECT_FALSE(Shown("/Player/AimPivot/Rifle"));
    EXPECT_FALSE(Shown("/HUD/ShootButton"));
    EXPECT_LT(animator->GetLayerWeight(1), 0.05f);
    EXPECT_EQ(Get<engine::CameraBrain>("/MainCamera").defaultBlendTime, 0.2f) << "nothing sets it back";
}

TEST_F(TppShooterControllerTest, TheOnScreenAimAndFireButtonsAimAndFire) {
    // Screen pixels from the bottom-left corner; the HUD's reference size is the screen's.
    // The level-complete screen covers everything until the first frame hides it.
    engine::LoadErrors errors;
    // The fire touch begins 0.1 s after the aim touch because its button appears only while
    // aiming. Different ids keep both fingers down at once, until both lift at 1.1 s.
    ASSERT_TRUE(engine().system<engine::InputSystem>()->LoadScriptText(R"({"entries": [
        {"time": 0.1, "touches": [{"id": 0, "position": [1760, 360], "phase": "Began"}]},
        {"time": 0.2, "touches": [{"id": 1, "position": [260, 560], "phase": "Began"}]},
        {"time": 1.1, "touches": [{"id": 0, "phase": "Ended"}, {"id": 1, "phase": "Ended"}]}]})", "buttons", errors));
    // The steps follow the script at 1/36 s a frame: 5 frames reach 0.14 s, 9 reach 0.25, 29 reach
    // 0.81 and 49 reach 1.36, each just past the event or delay it checks.
    Step(5);
    EXPECT_TRUE(inputs->aim) << "Aim";
    Step(4);
    EXPECT_TRUE(Shown("/HUD/LeftShootButton")) << "the fire buttons show while aiming";
    EXPECT_TRUE(inputs->shoot) << "Fire, on the left";
    Step(20);
    EXPECT_LT(CountValue(), 30) << "half a second of fire has shot";
    Step(20);
    EXPECT_FALSE(inputs->shoot);
    EXPECT_FALSE(inputs->aim);
    EXPECT_FALSE(Shown("/HUD/LeftShootButton"));
}

TEST_F(TppShooterControllerTest, TheOnScreenControlsFollowTheirToggle) {
    Step();
    EXPECT_TRUE(Shown("/HUD/Joystick"));
    Get<engine::Toggle>("/HUD/GunSettings/MobileControlsToggle").SetIsOn(false);
    // The controls react to the toggle in the next step, so one is needed after each change.
    Step();
    EXPECT_FALSE(Shown("/HUD/Joystick"));
    EXPECT_FALSE(Shown("/HUD/TouchZone"));
    Get<engine::Toggle>("/HUD/GunSettings/MobileControlsToggle").SetIsOn(true);
    Step();
    EXPECT_TRUE(Shown("/HUD/Joystick"));
}

TEST_F(TppShooterControllerTest, AimHeldOnALedgeIsNoAimAndClearsTheTarget) {
    // Beside the ledge strip, so that a target can be taken first and then be seen to go.
    Place({-14, 0, 0});
    AddEnemy("Drone", {-14, 1, 6});
    inputs->aim = true;
    Step(40, kExact);
    ASSERT_TRUE(gun->TargetForAutoAim());
    // Aim stays held throughout; the ledge alone has to cancel it.
    Place({-20, 0, 0});  // on the ledge strip
    ASSERT_TRUE(controller->IsLedgeWalking());
    EXPECT_FALSE(gun->OnAim());
    EXPECT_FALSE(gun->TargetForAutoAim());
    EXPECT_FALSE(Shown("/AimCamera"));
    EXPECT_FALSE(Shown("/Player/AimPivot/Rifle"));
    // The look speed is the normal one: 10 degrees of mouse look turn 10 degrees.
    Get<engine::PlayerInput>("/Player").SwitchCurrentControlScheme("KeyboardMouse");
    const float yaw = Find("/Player/VistarigCameraTarget").transform().eulerAngles().y;
    inputs->look = {10, 0};
    Step();
    // At the aim look speed the same input would have turned only 5 degrees.
    EXPECT_NEAR(Find("/Player/VistarigCameraTarget").transform().eulerAngles().y, yaw + 10.0f, 1e-3f);
}

TEST_F(TppShooterControllerTest, TheScanExaminesOneEnemyPerHalfSecondCountedPerEnemyColliderVisited) {
    for (const int colliders : {1, 2}) {
        SCOPED_TRACE(colliders);
        LoadYard();
        SetUp();
        ClearLog();
        AddEnemy("Drone", {0, 1, 6}, 0.3f, colliders);
        inputs->aim = true;
        // The countdown loses one frame's time for each enemy collider visited, so a drone with
        // two colliders uses up the 32 frames' worth in 16.
        const int expected = 32 / colliders;
        Step(expected - 1, kExact);
        EXPECT_FALSE(gun->TargetForAutoAim());
        Step(1, kExact);
        EXPECT_TRUE(gun->TargetForAutoAim());
        EXPECT_EQ(CountLog("EnemyDetected"), 1);
    }
}

TEST_F(TppShooterControllerTest, AnExaminationThatTakesNothingStillStartsTheHalfSecondAgain) {
    AddEnemy("First", {0, 1, 5});
    inputs->aim = true;
    Step(32, kExact);  // taken here
    ASSERT_TRUE(gun->TargetForAutoAim());
    // Had the examination at frame 64 not restarted the countdown, it would already be below zero
    // and the nearer enemy would be taken in its first step.
    Step(32 + 6, kExact);  // examined again at 64 (nothing taken), then 6 frames on
    AddEnemy("Nearer", {0, 1, 3});
    Step(1, kExact);
    EXPECT_EQ(gun->TargetForAutoAim()->name(), "First") << "the countdown started again at the last examination";
    Step(32, kExact);
    EXPECT_EQ(gun->TargetForAutoAim()->name(), "Nearer");
}

TEST_F(TppShooterControllerTest, ANearerEnemyReplacesTheTargetButAFartherOneNever) {
    struct Case {
        glm::vec3 first, second;
        const char* kept;
    };
    for (const Case c : {Case{{0, 1, 10}, {0, 1, 5}, "Second"}, Case{{0, 1, 5}, {0, 1, 10}, "First"}}) {
        SCOPED_TRACE(c.kept);
        LoadYard();
        SetUp();
        AddEnemy("First", c.first);
        inputs->aim = true;
        Step(40, kExact);
        ASSERT_TRUE(gun->TargetForAutoAim());
        EXPECT_EQ(gun->TargetForAutoAim()->name(), "First");
        AddEnemy("Second", c.second);
        // Time for several examinations, so the kept target is a settled choice and not merely one
        // that has not been looked at again.
        Step(200, kExact);
        ASSERT_TRUE(gun->TargetForAutoAim());
        EXPECT_EQ(gun->TargetForAutoAim()->name(), c.kept);
    }
}

TEST_F(TppShooterControllerTest, AnEnemyFartherThanThirtyIsNeverTakenAndATakenOneStaysBeyondReach) {
    // The near side of the collider is at 31 - 17 = 14, so the sphere finds it, but the enemy's
    // position is beyond 30 and rules it out.
    AddEnemy("Big", {0, 1, 31}, 17.0f);  // its collider reaches into the 15-unit sphere
    inputs->aim = true;
    Step(200, kExact);
    EXPECT_FALSE(gun->TargetForAutoAim());

    engine::GameObject& drone = AddEnemy("Drone", {0, 1, 8});
    Step(40, kExact);
    ASSERT_TRUE(gun->TargetForAutoAim());
    EXPECT_EQ(gun->TargetForAutoAim()->name(), "Drone");
    // Outside the 15-unit sphere, so the scan no longer finds it; a target already chosen is kept
    // all the same.
    drone.transform().SetPosition({0, 1, 25});
    Step(40, kExact);
    EXPECT_EQ(gun->TargetForAutoAim()->name(), "Drone");
}

TEST_F(TppShooterControllerTest, TheScanTheCrosshairAndTheAimPointEachLagOneStep) {
    // The wall ahead and the enemy to the right give clearly different facings, so the sign and
    // size of forward.x show which of them is being aimed at.
    AddWall("Wall", {0, 2, 15}, {40, 10, 1});
    AddEnemy("Drone", {8, 1, 0});
    inputs->aim = true;
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(gun->TargetForAutoAim()); }, 40, kExact));
    // The step that chose it: the crosshair still shows and the facing is the wall's.
    EXPECT_TRUE(Shown("/HUD/Crosshair"));
    EXPECT_FALSE(gun->IsAutoAimContinue());
    // Second step: the crosshair and IsAutoAimContinue() now follow the choice, but the facing
    // still uses the aim point of the step before.
    Step(1, kExact);
    EXPECT_FALSE(Shown("/HUD/Crosshair"));
    EXPECT_TRUE(gun->IsAutoAimContinue());
    EXPECT_LT(player->transform().forward().x, 0.15f) << "still turning toward the wall";
    Step(1, kExact);
    EXPECT_GT(player->transform().forward().x, 0.25f) << "now toward the enemy on the right";
}

TEST_F(TppShooterControllerTest, ADestroyedTargetIsAbsentFromTheNextStepAndAnyEnemyMayFollowIt) {
    engine::GameObject& near = AddEnemy("Near", {0, 1, 5});
    inputs->aim = true;
    Step(40, kExact);
    ASSERT_TRUE(gun->IsAutoAimContinue());
    // Destroy only marks the object; it goes at the end of the frame, so the first step that can
    // miss it is the second one below.
    engine::Object::Destroy(near);
    Step(1, kExact);  // removed at the end of this frame
    Step(1, kExact);
    EXPECT_TRUE(Shown("/HUD/Crosshair"));
    EXPECT_FALSE(gun->IsAutoAimContinue());
    EXPECT_FALSE(gun->TargetForAutoAim());

    // If the distance of 5 from the lost target were still remembered, this enemy at 10 would be
    // refused as farther.
    AddEnemy("Far", {0, 1, 10});  // farther than the lost target was when it was chosen
    Step(40, kExact);
    ASSERT_TRUE(gun->TargetForAutoAim());
    EXPECT_EQ(gun->TargetForAutoAim()->name(), "Far");
}

TEST_F(TppShooterControllerTest, ATargetGoneWhileTheGunStillReportsItLeavesTheCameraTargetAsItWas) {
    // The gun steps before the camera, so only a gun that has stopped stepping can still
    // report a target whose object is gone.
    engine::GameObject& drone = AddEnemy("Drone", {4, 3, 5});
    inputs->aim = true;
    Step(40, kExact);
    ASSERT_TRUE(gun->IsAutoAimContinue());
    gun->SetEnabled(false);
    engine::Object::Destroy(drone);
    Step(1, kExact);
    const glm::quat held = Find("/Player/VistarigCameraTarget").transform().rotation();
    // Look input that would turn the camera target if it fell back to yaw and pitch once the enemy
    // is gone.
    inputs->look = {30, 0};
    Step(3, kExact);
    const glm::quat after = Find("/Player/VistarigCameraTarget").transform().rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // allows about half a degree of difference.
    EXPECT_GT(std::abs(glm::dot(held, after)), 0.99999f);
}

TEST_F(TppShooterControllerTest, AutoAimSwitchedOffKeepsTheChosenTarget) {
    AddEnemy("Far", {0, 1, 10});
    inputs->aim = true;
    Step(40, kExact);
    ASSERT_TRUE(gun->TargetForAutoAim());
    Get<engine::Toggle>("/HUD/GunSettings/AutoAimToggle").SetIsOn(false);
    AddEnemy("Near", {0, 1, 4});
    // More than a second and a half, in which a running scan would have switched to the nearer
    // enemy.
    Step(100, kExact);
    ASSERT_TRUE(gun->TargetForAutoAim());
    EXPECT_EQ(gun->TargetForAutoAim()->name(), "Far");
    EXPECT_TRUE(gun->IsAutoAimContinue());
    // Only the choosing is switched off; leaving aim still clears the target within one step.
    inputs->aim = false;
    Step(1, kExact);
    EXPECT_FALSE(gun->TargetForAutoAim());
}

TEST_F(TppShooterControllerTest, TheCameraTargetLooksAtTheTargetWhateverTheLookAndReturnsToYawAndPitchAtOnce) {
    Get<engine::PlayerInput>("/Player").SwitchCurrentControlScheme("KeyboardMouse");
    engine::Transform& cameraTarget = Find("/Player/VistarigCameraTarget").transform();
    engine::GameObject& drone = AddEnemy("Drone", {6, 3, 6});
    Step(2, kExact);
    const glm::vec3 before = cameraTarget.eulerAngles();
    inputs->aim = true;
    Step(40, kExact);
    ASSERT_TRUE(gun->IsAutoAimContinue());
    inputs->look = {1, 0};  // turns yaw by 0.5 per frame at the aim speed, underneath
    Step(10, kExact);
    const glm::vec3 toTarget = glm::normalize(drone.transform().position() - cameraTarget.position());
    // Allows less than one degree between the view and the line to the drone, although the look
    // input keeps pulling away.
    EXPECT_GT(glm::dot(cameraTarget.forward(), toTarget), 0.9999f);
    inputs->look = {0, 0};
    inputs->aim = false;
    Step(1, kExact);
    // Ten frames of look added 5 degrees of yaw beneath the auto-aim. They show in full after one
    // step, so the return is not blended, and the pitch is what it was before aiming.
    EXPECT_NEAR(cameraTarget.eulerAngles().y, before.y + 10 * 0.5f, 1e-3f);
    EXPECT_NEAR(cameraTarget.eulerAngles().x, before.x, 1e-3f);
}

TEST_F(TppShooterControllerTest, WhileAimingThePlayerMovesWithoutTurningAndTurnsAgainTheFrameAfterAimStops) {
    AddWall("Wall", {0, 2, 15}, {40, 10, 1});
    inputs->aim = true;
    Step(30);
    const glm::vec3 start = Position();
    const glm::vec3 facing = player->transform().forward();
    inputs->move = {1, 0};  // to the camera's right
    Step(30);
    EXPECT_GT(Position().x - start.x, 1.0f) << "moves in the input direction";
    // 0.99 leaves about 8 degrees of play, far less than the quarter turn toward the travel would
    // be.
    EXPECT_GT(glm::dot(player->transform().forward(), facing), 0.99f) << "without turning toward it";
    inputs->aim = false;
    Step(1);
    // Taken after the first step without aim, since turning resumes one frame later; the next step
    // must then show a clear change.
    const glm::vec3 released = player->transform().forward();
    Step(1);
    EXPECT_GT(player->transform().forward().x, released.x + 0.05f) << "turns toward the travel from the next frame";
}

}  // namespace
}  // namespace courier::test
