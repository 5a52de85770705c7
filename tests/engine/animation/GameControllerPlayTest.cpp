// The game's controllers played the way the game drives them: locomotion footsteps, the
// jump and landing, triggers set every frame, and the parkour moves carried onto or over
// obstacles of their height bands with target matching.
#include <glm/geometric.hpp>

#include "AnimatorFixture.h"
#include "engine/math/Quat.h"

namespace courier::test {
namespace {

using engine::Animator;
using engine::AvatarTarget;

class GameControllerPlayTest : public AnimatorFixture {
protected:
    // The file name is spliced unescaped into the JSON, so it must hold no quotes or backslashes.
    // The EventRecorder on the same object is what fills Events(), which the footstep and landing
    // tests count.
    Animator& LoadWith(const char* file) {
        LoadScene(std::string(R"({"objects": [{"name": "Hero", "components": [{"type": "Animator", "controller": ")") + file +
                  R"("}, {"type": "EventRecorder"}]}]})");
        return Anim();
    }
};

TEST_F(GameControllerPlayTest, WalkingAndRunningStepWithFullWeight) {
    Animator& a = LoadWith("assets/animators/Player.json");
    a.SetFloat("Speed", 2.0f);  // walking speed
    Step(72);                   // 2 s of the 1 s walk: two steps a pass
    EXPECT_EQ(Events().Count("OnFootstep"), 4);
    a.SetFloat("Speed", 5.335f);  // sprint
    // Cleared so that the four walking steps are not counted again. The weight check below then
    // sees only what was heard after the change to sprint.
    Events().heard.clear();
    // 1.39 s over 0.7 s is just under two passes, and two steps a pass gives the four expected
    // below.
    Step(50);  // 1.39 s of the 0.7 s run
    EXPECT_EQ(Events().Count("OnFootstep"), 4);
    for (const auto& h : Events().heard) EXPECT_FLOAT_EQ(h.weight, 1.0f);
    a.SetFloat("MotionSpeed", 0.0f);  // a parkour move holds the locomotion still
    // Kept as a value before stepping on. The comparison is exact, because at MotionSpeed 0 the
    // state's time must not creep at all.
    const float t = a.GetCurrentAnimatorStateInfo(0).normalizedTime;
    Step(10);
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, t);
}

TEST_F(GameControllerPlayTest, AJumpGoesThroughTheAirAndLandsWithOneLandingEvent) {
    Animator& a = LoadWith("assets/animators/Player.json");
    a.SetBool("Jump", true);
    Step();
    // After a single frame the blend has only begun, so JumpStart is the next state and not yet
    // the current one.
    EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("JumpStart"));
    a.SetBool("Grounded", false);
    a.SetBool("Jump", false);
    // At 36 frames a second this allows one second for JumpStart to give way to InAir. The ASSERT
    // stops the test here, since the landing checks mean nothing from another state.
    ASSERT_TRUE(StepUntil([&] { return a.GetCurrentAnimatorStateInfo(0).IsName("InAir"); }, 36));
    a.SetBool("FreeFall", true);
    Step(20);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("InAir"));
    a.SetBool("Grounded", true);
    a.SetBool("FreeFall", false);
    ASSERT_TRUE(StepUntil([&] { return a.GetCurrentAnimatorStateInfo(0).IsName("Locomotion"); }, 72));
    // The count covers the whole jump, so a landing event fired twice during the blend back to
    // Locomotion fails here.
    ASSERT_EQ(Events().Count("OnLand"), 1);
    for (const auto& h : Events().heard)
        if (h.function == "OnLand") {
            EXPECT_GT(h.weight, 0.5f) << "the landing sound plays";
        }
    // Walking off an edge: free fall without a jump.
    a.SetBool("FreeFall", true);
    // Grounded is still true from the landing above. FreeFall alone must therefore be enough to
    // leave Locomotion, straight to InAir and without JumpStart.
    Step();
    EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("InAir"));
}

// One controller with the trigger to fire and the state it must lead to. The two names are
// separate fields because they need not be the same.
struct RepeatedTrigger {
    const char* file;
    const char* trigger;
    const char* state;
};
// GoogleTest finds this overload by the argument's type and uses it to show the parameter in its
// messages.
void PrintTo(const RepeatedTrigger& c, std::ostream* os) { *os << c.trigger; }
class RepeatedTriggerTest : public GameControllerPlayTest, public ::testing::WithParamInterface<RepeatedTrigger> {};

TEST_P(RepeatedTriggerTest, ATriggerSetEveryFrameEntersItsStateOnce) {
    Animator& a = LoadWith(GetParam().file);
    // Below any real time, so a first sighting at normalized time 0 still counts as progress.
    float last = -1.0f;
    for (int i = 0; i < 60; ++i) {
        // Set again before each of the 60 frames, also while the state is being entered and after
        // it is current.
        a.SetTrigger(GetParam().trigger);
        Step();
        if (a.GetCurrentAnimatorStateInfo(0).IsName(GetParam().state)) {
            const float t = a.GetCurrentAnimatorStateInfo(0).normalizedTime;
            // A restart would bring normalized time back towards 0 and break the strict growth.
            // The time must also keep rising after the clip's end, not stop at 1.
            EXPECT_GT(t, last) << "never started again";
            last = t;
        }
    }
    // Needed because the check in the loop passes unnoticed if the state is never entered.
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName(GetParam().state));
    EXPECT_FALSE(a.IsInTransition(0));
}
INSTANTIATE_TEST_SUITE_P(Content, RepeatedTriggerTest,
                         ::testing::Values(RepeatedTrigger{"assets/animators/Player.json", "Dying", "Dying"},
                                           RepeatedTrigger{"assets/animators/Npc.json", "Dead", "Dead"}));

TEST_F(GameControllerPlayTest, AReactionPlaysOnceAndReturnsToIdle) {
    Animator& a = LoadWith("assets/animators/Npc.json");
    a.SetTrigger("Happy");
    ASSERT_TRUE(StepUntil([&] { return a.GetCurrentAnimatorStateInfo(0).IsName("Happy"); }, 36));
    ASSERT_TRUE(StepUntil([&] { return a.GetCurrentAnimatorStateInfo(0).IsName("Idle"); }, 144));
    // Two more seconds in Idle show that the one trigger was used up and does not start the
    // reaction again.
    Step(72);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(GameControllerPlayTest, TheDroneAimsWhileItsBoolIsSetAndTheMenuCharacterPlays) {
    Animator& drone = LoadWith("assets/animators/Drone.json");
    drone.SetBool("Aim", true);
    Step(36);
    EXPECT_TRUE(drone.GetCurrentAnimatorStateInfo(0).IsName("Aim"));
    drone.SetBool("Aim", false);
    Step(36);
    EXPECT_TRUE(drone.GetCurrentAnimatorStateInfo(0).IsName("Hover"));

    // This loads a second scene, so the drone reference is not used from here on.
    Animator& menu = LoadWith("assets/animators/MenuCharacter.json");
    menu.SetTrigger("Play");
    Step(18);
    EXPECT_TRUE(menu.GetCurrentAnimatorStateInfo(0).IsName("Play"));
    // Nothing is set in between: the menu character must find its own way back to Idle within two
    // seconds.
    Step(72);
    EXPECT_TRUE(menu.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// One move at one obstacle height. The body part named here is the one matched to the top, and the
// flag endsOnTop picks which set of landing checks applies.
struct ParkourCase {
    const char* state;
    float height;  // of the obstacle's top above the ground
    AvatarTarget part;
    // Fractions of the move's length, not seconds: they go to MatchTarget and are compared with
    // normalizedTime.
    float start, target;  // match times
    bool mirror;
    bool endsOnTop;
};
void PrintTo(const ParkourCase& c, std::ostream* os) { *os << c.state << " " << c.height << (c.mirror ? " mirrored" : ""); }

class ParkourMoveTest : public GameControllerPlayTest, public ::testing::WithParamInterface<ParkourCase> {};

// The way the parkour routine plays a move: cross-fade in from walking with the mover's
// speed held, then ask for the match in every frame outside a transition.
TEST_P(ParkourMoveTest, TheMoveCarriesTheBodyOntoOrOverTheObstacle) {
    const ParkourCase& m = GetParam();
    Animator& a = LoadWith("assets/animators/Player.json");
    a.SetFloat("Speed", 2.0f);
    Step(36);
    // Taken after the walk, so the checks at the end measure the move alone.
    const glm::vec3 start = Find("/Hero").transform().position();
    const glm::vec3 top(0.0f, m.height, 0.9f);  // where the scan's downward ray met the top
    a.SetBool("VaultMirror", m.mirror);
    a.SetFloat("MotionSpeed", 0.0f);
    a.CrossFade(m.state, 0.2f);
    Step();
    ASSERT_TRUE(a.GetNextAnimatorStateInfo(0).IsName(m.state));
    // Read from the next state because the move is still blending in and Locomotion is the current
    // one.
    const float length = a.GetNextAnimatorStateInfo(0).length;
    bool checked = false;
    // Runs until the match has been checked and the move is no longer current. The first condition
    // keeps the loop going while Locomotion is still current during the fade. The 200 frames end a
    // move that gets stuck.
    for (int frame = 0; frame < 200 && (!checked || a.GetCurrentAnimatorStateInfo(0).IsName(m.state)); ++frame) {
        // A request during a transition would be ignored, so it waits for the blend to end. After
        // the match is done the call is repeated, but its target time has passed and it has no
        // effect. The mask weighs only y, so the top's x and z do not pull the body.
        if (!a.isMatchingTarget() && !a.IsInTransition(0))
            a.MatchTarget(top, Find("/Hero").transform().rotation(), m.part, {{0.0f, 1.0f, 0.0f}, 0.0f}, m.start, m.target);
        Step();
        const auto now = a.GetCurrentAnimatorStateInfo(0);
        // Checked once, on the first frame at or past the target time. Later the part may leave
        // the top as the animation goes on.
        if (!checked && now.IsName(m.state) && now.normalizedTime >= m.target) {
            const glm::vec3 p = a.GetBodyPartPosition(m.part);
            EXPECT_NEAR(p.y, m.height, 0.001f) << "the matched part is on the top at the match time";
            if (m.part == AvatarTarget::LeftHand || m.part == AvatarTarget::RightHand) {
                // Both sides are booleans: the right hand must have x above 0 and the left must
                // not. For the mirrored vault this shows that VaultMirror really swapped the
                // hands.
                EXPECT_EQ(p.x > 0.0f, m.part == AvatarTarget::RightHand) << "the planted hand is on its own side";
            }
            checked = true;
        }
    }
    // Without this, a move that never reached its target time would skip the checks in the loop
    // and still go on.
    ASSERT_TRUE(checked);
    Step(12);  // the blend back into locomotion
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Locomotion"));
    const glm::vec3 end = Find("/Hero").transform().position();
    if (m.endsOnTop) {
        EXPECT_NEAR(end.y - start.y, m.height, 0.001f) << "the feet end on the top";
    } else {
        EXPECT_GE(end.y - start.y, -0.001f) << "never lands below the ground it left";
        EXPECT_LE(end.y - start.y, m.height) << "lands on the far side, not on the wall";
        EXPECT_NEAR(end.z - start.z, 2.0f, 0.15f) << "lands about 2 m past the start";
    }
    // The match gives x no weight, so no move may push the body sideways, mirrored or not.
    EXPECT_NEAR(end.x, start.x, 1e-4f);
    EXPECT_GT(length, 0.5f);
}

// Each move runs at a low and a high obstacle. StepUp and JumpUp share 0.6, and JumpUp and ClimbUp
// share 1.3, so both neighbours are tried at the height where they meet. The vault mirrors when
// the right hand is planted.
INSTANTIATE_TEST_SUITE_P(
    HeightBands, ParkourMoveTest,
    ::testing::Values(ParkourCase{"StepUp", 0.15f, AvatarTarget::RightFoot, 0.25f, 0.5f, false, true},
                      ParkourCase{"StepUp", 0.6f, AvatarTarget::RightFoot, 0.25f, 0.5f, false, true},
                      ParkourCase{"JumpUp", 0.6f, AvatarTarget::RightFoot, 0.25f, 0.55f, false, true},
                      ParkourCase{"JumpUp", 1.3f, AvatarTarget::RightFoot, 0.25f, 0.55f, false, true},
                      ParkourCase{"ClimbUp", 1.3f, AvatarTarget::RightHand, 0.1f, 0.25f, false, true},
                      ParkourCase{"ClimbUp", 2.3f, AvatarTarget::LeftHand, 0.1f, 0.25f, false, true},
                      ParkourCase{"Vault", 0.5f, AvatarTarget::LeftHand, 0.15f, 0.35f, false, false},
                      ParkourCase{"Vault", 1.2f, AvatarTarget::RightHand, 0.15f, 0.35f, true, false}));

}  // namespace
}  // namespace courier::test
