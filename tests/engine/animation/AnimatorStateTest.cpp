// The state machine: triggers, cross-fades, unknown names, events, layers, damped floats
// and the animator's place in the frame.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "AnimatorFixture.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

namespace courier::test {
namespace {

using engine::Animator;
using engine::LogLevel;

// Drives an Animator through the controller text in the fixture and checks state infos, parameter
// values, log lines and recorded events after a set amount of frame time. A test binds the
// controller, sets parameters or asks for a state, advances the scene with Step and reads the
// result back. Step's second argument is the frame length in seconds, and expected times follow
// from it and from the state lengths in the controller. Events arrive through the EventRecorder
// beside the animator, while Conductor notes the order of work inside a frame.
class AnimatorStateTest : public AnimatorFixture {};

// The trigger is cleared when the fade starts, not when it ends: after one frame Walk is still
// only the next state.
TEST_F(AnimatorStateTest, ATriggerFiresOneTransitionOnceAndIsUsedUp) {
    LoadAnimated(MakeController());
    Animator& a = Anim();
    a.SetTrigger("Go");
    a.SetTrigger("Go");  // setting it twice is still one trigger
    Step();
    EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_FALSE(a.GetBool("Go")) << "the transition used the trigger up";
    // Twenty frames at 36 a second are about 0.56 s, well past the 0.2 s fade.
    Step(20);  // Walk also leaves on Go: a trigger left set would bounce back to Idle
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_FALSE(a.IsInTransition(0));
}

TEST_F(AnimatorStateTest, ATriggerThatNoTransitionTestsStaysSetUntilOneDoes) {
    LoadAnimated(MakeController());
    Animator& a = Anim();
    a.Play("Reach");  // no transition of Reach tests Go
    a.SetTrigger("Go");
    // Ten frames are about 0.28 s, so Reach is still playing; the thirty after them bring the
    // total to 1.1 s, past its 1 s end.
    Step(10);
    EXPECT_TRUE(a.GetBool("Go"));
    Step(30);  // Reach ends into Idle, whose transition takes the trigger
    EXPECT_FALSE(a.GetBool("Go"));
    // Idle's fade may still be running here, in which case Walk is the next state and not yet the
    // current one.
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Walk") || a.GetNextAnimatorStateInfo(0).IsName("Walk"));
    // No frame runs between these two calls, so no transition gets to test the trigger before it
    // is withdrawn.
    a.SetTrigger("Go");
    a.ResetTrigger("Go");
    EXPECT_FALSE(a.GetBool("Go"));
}

TEST_F(AnimatorStateTest, ACrossFadeBlendsOverItsDurationAndTellsTheNextState) {
    LoadAnimated(MakeController());
    Animator& a = Anim();
    // 0.25 of Idle's 1 s: a quarter second.
    a.CrossFade("Walk", 0.25f);
    // The fade exists as soon as CrossFade returns, before any frame has run.
    ASSERT_TRUE(a.IsInTransition(0));
    const float dt = 0.05f;
    for (int frame = 1; frame <= 4; ++frame) {
        Step(1, dt);
        SCOPED_TRACE(frame);
        EXPECT_TRUE(a.IsInTransition(0));
        EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
        const auto next = a.GetNextAnimatorStateInfo(0);
        EXPECT_TRUE(next.IsName("Walk"));
        EXPECT_TRUE(next.IsName("Base.Walk"));
        EXPECT_FLOAT_EQ(next.length, 0.5f);
        // The state and the fade count time against different lengths. After frame 2, 0.1 s has
        // passed: 0.2 of Walk's 0.5 s, but 0.4 of the 0.25 s fade.
        EXPECT_NEAR(next.normalizedTime, frame * dt / 0.5f, 1e-5f);
        EXPECT_NEAR(a.GetAnimatorTransitionInfo(0).normalizedTime, frame * dt / 0.25f, 1e-5f);
        EXPECT_FLOAT_EQ(a.GetAnimatorTransitionInfo(0).duration, 0.25f);
    }
    // The fifth frame brings the fade to 5 * 0.05 = 0.25 s, its full length, and Walk turns from
    // next into current. The next-state and transition infos then read zero instead of keeping
    // their last values.
    Step(1, dt);
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_EQ(a.GetNextAnimatorStateInfo(0).length, 0.0f);
    EXPECT_EQ(a.GetAnimatorTransitionInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorStateTest, ACrossFadeToANameNoStateHasStartsNothingAndWarnsOnce) {
    LoadAnimated(MakeController());
    Animator& a = Anim();
    // Asking again on each of five frames shows that the warning does not repeat with the call.
    for (int i = 0; i < 5; ++i) {
        a.CrossFade("Flip", 0.2f);
        Step();
    }
    EXPECT_FALSE(a.IsInTransition(0));
    // With no fade running the info is empty; it must not echo the name that was asked for.
    const auto next = a.GetNextAnimatorStateInfo(0);
    EXPECT_EQ(next.length, 0.0f);
    EXPECT_FALSE(next.IsName("Flip"));
    EXPECT_FALSE(next.IsName(""));
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(CountLogContaining("no state \"Flip\"", LogLevel::Warning), 1);
    EXPECT_TRUE(LogTexts(LogLevel::Error).empty());
}

TEST_F(AnimatorStateTest, MisusedParameterNamesChangeNothingAndWarnOncePerName) {
    LoadAnimated(MakeController());
    Animator& a = Anim();
    for (int i = 0; i < 10; ++i) {
        a.SetFloat("Sped", 3.0f);
        a.SetFloat("Go", 1.0f);  // a trigger, not a float
        a.SetBool(Animator::StringToHash("Nope"), true);
        Step();
    }
    // The reads come before the warnings are counted, so the limit of one for "Sped" covers
    // GetFloat on the missing name too.
    EXPECT_FALSE(a.GetBool("Go"));
    EXPECT_EQ(a.GetFloat("Sped"), 0.0f);
    EXPECT_EQ(CountLogContaining("no parameter \"Sped\"", LogLevel::Warning), 1);
    EXPECT_EQ(CountLogContaining("parameter \"Go\" is a trigger, not a float", LogLevel::Warning), 1);
    // This shorter text matches the message for either missing parameter, but not the one about Go
    // having the wrong type.
    EXPECT_EQ(CountLogContaining("no parameter", LogLevel::Warning), 2) << "\"Sped\" and the unknown id";
    // By id the same as by name.
    a.SetInteger(Animator::StringToHash("Count"), 4);
    EXPECT_EQ(a.GetInteger("Count"), 4);
}

struct PassCase {
    float frameTime;
    int frames;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PassCase.
void PrintTo(const PassCase& c, std::ostream* os) { *os << c.frames << " frames of " << c.frameTime << " s"; }
// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class EventPassTest : public AnimatorFixture, public ::testing::WithParamInterface<PassCase> {};

TEST_P(EventPassTest, AnEventComesOncePerPassOfItsTime) {
    LoadAnimated(MakeController());
    Step(GetParam().frames, GetParam().frameTime);  // 3 s of Idle: passes at 0.5, 1.5 and 2.5 s
    EXPECT_EQ(Events().Count("Mark"), 3);
    for (const auto& h : Events().heard) {
        EXPECT_FLOAT_EQ(h.weight, 1.0f);
        // The event carries its normalized time in the clip, so it reads 0.5 on the second and
        // third pass as well.
        EXPECT_FLOAT_EQ(h.time, 0.5f);
    }
}
// Frame length times count must stay 3 s in each case: 108 / 36, 30 * 0.1, 12 * 0.25 and 9 / 3.
// With 0.25 s frames the event falls exactly on a frame's end, where it must be counted in one of
// the two neighbouring frames, not in both or neither.
INSTANTIATE_TEST_SUITE_P(FrameTimes, EventPassTest,
                         ::testing::Values(PassCase{1.0f / 36.0f, 108}, PassCase{0.1f, 30}, PassCase{0.25f, 12},
                                           PassCase{1.0f / 3.0f, 9}));

TEST_F(AnimatorStateTest, EventsOfAFadingStateComeWithItsFallingWeight) {
    LoadAnimated(MakeController());
    Animator& a = Anim();
    a.Play("Walk");
    Step(1, 0.01f);
    a.CrossFade("Idle", 2.0f);  // twice Walk's 0.5 s: a one-second fade
    Step(36);
    // Idle's own "Mark" also arrives during the fade, so the footsteps are picked out by name.
    std::vector<float> walkSteps;
    for (const auto& h : Events().heard)
        if (h.function == "OnFootstep") walkSteps.push_back(h.weight);
    ASSERT_EQ(walkSteps.size(), 4u) << "footsteps at 0.125, 0.375, 0.625 and 0.875 s of the fade";
    // A weight falling evenly from 1 to 0 would be near 0.87, 0.62, 0.37 and 0.12 at the four
    // footsteps; the limits below leave room for the frame on which each is sent.
    for (size_t i = 1; i < walkSteps.size(); ++i) EXPECT_LT(walkSteps[i], walkSteps[i - 1]);
    EXPECT_GT(walkSteps.front(), 0.8f);
    EXPECT_LT(walkSteps.back(), 0.2f);
    EXPECT_LT(walkSteps[2], 0.5f) << "late in the fade the fading clip weighs less than half";
}

TEST_F(AnimatorStateTest, BlendedMotionsSendTheirEventsWithTheirShareOfTheBlend) {
    LoadAnimated(MakeController());
    Animator& a = Anim();
    a.SetFloat("Speed", 0.25f);  // three quarters SlowWalk (1 s), one quarter Run (0.5 s)
    a.Play("Move");
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).length, 0.75f * 1.0f + 0.25f * 0.5f);
    // Both motions run on the blended length, so each passes its 0.5 mark once, at about 0.44 s.
    // Run on its own 0.5 s clock would have sent a second event by 0.75 s.
    Step(27, 1.0f / 36.0f);  // 0.75 s: past half of the 0.875 s pass
    ASSERT_EQ(Events().heard.size(), 2u);
    float weights[2] = {Events().heard[0].weight, Events().heard[1].weight};
    // Sorted because the order in which the two motions send their events is not part of the test.
    std::sort(weights, weights + 2);
    EXPECT_FLOAT_EQ(weights[0], 0.25f);
    EXPECT_FLOAT_EQ(weights[1], 0.75f);
}

TEST_F(AnimatorStateTest, LayerWeightsAreKeptInRangeAndWeighTheirEvents) {
    LoadAnimated(MakeController());
    Animator& a = Anim();
    EXPECT_EQ(a.layerCount(), 2);
    EXPECT_EQ(a.GetLayerIndex("Upper"), 1);
    EXPECT_EQ(a.GetLayerWeight(1), 0.0f);
    a.SetLayerWeight(0, 0.3f);
    EXPECT_EQ(a.GetLayerWeight(0), 1.0f) << "the base layer always weighs 1";
    a.SetLayerWeight(1, 1.5f);
    EXPECT_EQ(a.GetLayerWeight(1), 1.0f);
    a.SetLayerWeight(1, 0.4f);
    EXPECT_FLOAT_EQ(a.GetLayerWeight(1), 0.4f);
    // Set twice to show that the warning for a missing layer comes once; reading its weight
    // afterwards gives 0 and adds no other.
    a.SetLayerWeight(7, 1.0f);
    a.SetLayerWeight(7, 1.0f);
    EXPECT_EQ(a.GetLayerWeight(7), 0.0f);
    EXPECT_EQ(CountLogContaining("no layer 7", LogLevel::Warning), 1);
    // 21 frames are about 0.58 s, so each layer's one-second loop passes its mark once. The upper
    // layer's 0.4 takes nothing from the base layer's weight of 1.
    Step(21, 1.0f / 36.0f);  // past 0.5 s: Idle's and Wave's marks
    ASSERT_EQ(Events().Count("Mark"), 2);
    float weights[2] = {Events().heard[0].weight, Events().heard[1].weight};
    std::sort(weights, weights + 2);
    EXPECT_FLOAT_EQ(weights[0], 0.4f);
    EXPECT_FLOAT_EQ(weights[1], 1.0f);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(1).IsName("Wave"));
}

TEST_F(AnimatorStateTest, ADampedFloatEasesTowardItsValueWithoutOvershoot) {
    LoadAnimated(MakeController());
    Animator& a = Anim();
    const float dt = 1.0f / 36.0f;
    float previous = 0.0f;
    std::vector<float> seen;
    // The scene is never stepped here: the damping moves inside SetFloat, by the dt passed to it,
    // so a caller has to repeat the call each frame.
    for (int i = 0; i < 36; ++i) {
        a.SetFloat("Speed", 1.0f, 0.1f, dt);
        const float v = a.GetFloat("Speed");
        EXPECT_GE(v, previous);
        EXPECT_LE(v, 1.0f);
        previous = v;
        seen.push_back(v);
    }
    EXPECT_GT(seen[0], 0.0f);
    EXPECT_LT(seen[0], 0.5f) << "one frame moves only part of the way";
    // Index 3 is the fourth call, 4 / 36 = 0.11 s in; index 17 is the eighteenth, at 0.5 s.
    EXPECT_NEAR(seen[3], 0.5f, 0.2f) << "about 0.1 s to get half way";
    EXPECT_GT(seen[17], 0.99f) << "there after half a second";
    // A damp time of 0 is no damping.
    a.SetFloat("Speed", 0.0f, 0.0f, dt);
    EXPECT_NEAR(a.GetFloat("Speed"), 0.0f, 1e-3f);
    // Without damping the value is set as given.
    a.SetFloat("Speed", 0.7f);
    EXPECT_EQ(a.GetFloat("Speed"), 0.7f);
}

// A behaviour that plays a state from a routine and notes the state's time at each step.
class Conductor : public engine::Component {
public:
    std::vector<std::string> notes;
    static void Reflect(engine::TypeBuilder<Conductor>&) {}

protected:
    // The routine waits one frame, so Play falls in the second frame, between that frame's Update
    // and LateUpdate.
    void Start() override { StartCoroutine(PlayWalkNextFrame()); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }

private:
    engine::Routine PlayWalkNextFrame() {
        co_await engine::NextFrame{};
        GetComponent<Animator>()->Play("Walk");
        Note("routine");
    }
    void Note(const char* where) {
        const auto info = GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0);
        char buf[64];
        // Three decimals hide float rounding, which lets the test compare whole strings. Any state
        // other than Walk is written as Idle.
        std::snprintf(buf, sizeof buf, "%s %s %.3f", where, info.IsName("Walk") ? "Walk" : "Idle", info.normalizedTime);
        notes.push_back(buf);
    }
};

TEST_F(AnimatorStateTest, AnimatorsAdvanceAfterRoutinesAndBeforeLateUpdate) {
    engine::AnimatorController& c = MakeController();
    LoadScene(R"({"objects": [{"name": "Hero", "components": [{"type": "Animator"}, {"type": "Conductor"}]}]})");
    Anim().controller = &c;
    Anim().Rebind();
    // In frame one the animator moves Idle by 0.05 between "update" and "late". In frame two the
    // routine starts Walk at 0 and the animator still advances it in that frame, by 0.05 / 0.5 =
    // 0.1.
    Step(2, 0.05f);
    EXPECT_EQ(Get<Conductor>("/Hero").notes,
              (std::vector<std::string>{"update Idle 0.000", "late Idle 0.050", "update Idle 0.050", "routine Walk 0.000",
                                        "late Walk 0.100"}));
}

TEST_F(AnimatorStateTest, OnlyEnabledAnimatorsOnActiveObjectsAdvance) {
    LoadAnimated(MakeController(), {"A", "B", "C"});
    // B is switched off at the component and C at the object; either alone must stop the clock.
    Anim("B").SetEnabled(false);
    Find("/C").SetActive(false);
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(Anim("A").GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);
    EXPECT_EQ(Anim("B").GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_EQ(Anim("C").GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    Anim("B").SetEnabled(true);
    Find("/C").SetActive(true);
    // A goes away while the others come back, so the set of advancing animators shrinks and grows
    // at once. B and C then show 0.2, not 0.3: the frame they missed is not made up.
    engine::Object::Destroy(Find("/A"));
    Step(1, 0.1f);
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(Anim("B").GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f);
    EXPECT_FLOAT_EQ(Anim("C").GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f);
}

}  // namespace
}  // namespace courier::test

// LoadAnimated names this type in its scene text. Several test files include the header that
// defines it, but this line stands in one of them only.
COURIER_TYPE(courier::test::EventRecorder)
COURIER_TYPE(courier::test::Conductor)
