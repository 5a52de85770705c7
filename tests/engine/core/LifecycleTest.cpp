/*
 * Steps small scenes frame by frame and checks when components get their callbacks, when routines
 * resume and when removed objects are gone. Each test loads a scene from JSON, drives it with Step
 * and compares what its Probes wrote to the journal. That journal is shared, so tests clear it
 * just before the part they measure. Activation and copying call back at once, while removal waits
 * for the end of a frame, which is why some checks need a Step first and others don't. Tests that
 * depend on time pass their own frame length.
 */
#include <algorithm>

#include "Probe.h"
#include "engine/core/PersistentCalls.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

using engine::GameObject;
using engine::Ref;

class LifecycleTest : public SceneFixture {
protected:
    // The journal outlives a test, so entries of an earlier one would otherwise be counted here.
    void SetUp() override { Journal().clear(); }
    // The journal entries that start with `prefix`, in order.
    std::vector<std::string> With(std::string_view prefix) {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the very start, so this is a plain
        // prefix test.
        for (const auto& e : Journal())
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }
};

TEST_F(LifecycleTest, FrameRunsCallbacksInOrderWithRoutinesBetweenUpdateAndLateUpdate) {
    LoadScene(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": "a", "routineOnStart": true}]}]})");
    EXPECT_EQ(With("a."), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Journal().clear();
    Step(1, 0.03f);  // one fixed step of 0.02 s in this frame
    // Starting the routine runs it up to its first wait, so "routine 1" is written from within
    // Start, ahead of Update. There is no a.FixedUpdate in the frame in which Start runs.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Start", "a.routine 1", "a.Update", "a.LateUpdate"}));
    Journal().clear();
    Step(1, 0.03f);  // accumulated 0.06: FixedUpdate twice
    // 0.06 s holds three fixed steps of 0.02 s and the first frame took one, which leaves two. The
    // routine resumes between Update and LateUpdate.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.FixedUpdate", "a.FixedUpdate", "a.Update", "a.routine 2",
                                                   "a.LateUpdate"}));
    Journal().clear();
    Step(1, 0.03f);  // 0.03 since the wait began: not yet 0.05
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a.routine 3"), 0);
    // The wait of 0.05 s began at "routine 2". This second frame since then brings it to 0.06 s,
    // so the routine goes on.
    Step(1, 0.03f);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a.routine 3"), 1);
}

TEST_F(LifecycleTest, ARoutineThatSwitchesItsOwnObjectOffFinishesItsStepAndStops) {
    LoadScene(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": "a"}]}]})");
    Step();
    Get<Probe>("/A").StartCoroutine(Get<Probe>("/A").SwitchOffSelf());
    Step(3);
    // "off 1" is written when the routine starts and "off 2" in the next frame, after
    // SetActive(false) has returned. "off 3" lies behind one more wait and is never reached.
    EXPECT_EQ(With("a.off"), (std::vector<std::string>{"a.off 1", "a.off 2"}));
    Find("/A").SetActive(true);
    Step(2);
    EXPECT_EQ(With("a.off").size(), 2u) << "a deactivation stops the object's routines for good";
}

TEST_F(LifecycleTest, ScriptOrderIsTheOrderOfTheSceneFile) {
    LoadScene(R"({"objects": [
        {"name": "B", "components": [{"type": "Probe", "label": "b1"}, {"type": "Probe", "label": "b2"}],
         "children": [{"name": "C", "components": [{"type": "Probe", "label": "c"}]}]},
        {"name": "A", "components": [{"type": "Probe", "label": "a"}]}]})");
    Journal().clear();
    Step();
    std::vector<std::string> updates;
    // The dot matters: without it, FixedUpdate and LateUpdate entries would match too.
    for (const auto& e : Journal())
        if (e.ends_with(".Update")) updates.push_back(e);
    // An object's components run in file order, then its children, then the next root. B stands
    // before A in the file, so an order by name would fail here.
    EXPECT_EQ(updates, (std::vector<std::string>{"b1.Update", "b2.Update", "c.Update", "a.Update"}));
}

TEST_F(LifecycleTest, AnObjectThatStartsInactiveWakesOnItsFirstActivation) {
    LoadScene(R"({"objects": [{"name": "A", "active": false, "components": [{"type": "Probe", "label": "a"}]}]})");
    Step(3);
    EXPECT_TRUE(Journal().empty());
    Find("/A").SetActive(true);
    // Both callbacks run inside SetActive, with no frame in between.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Find("/A").SetActive(false);
    Find("/A").SetActive(true);
    // Awake comes once in an object's life, OnEnable at each activation. Start is missing because
    // no frame has run since.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, RemovalTakesEffectAfterLateUpdateAndReferencesReadAbsent) {
    LoadScene(R"({"objects": [
        {"name": "Target", "components": [{"type": "Probe", "label": "t"}], "children": [{"name": "Child"}]},
        {"name": "Watcher", "components": [{"type": "Probe", "label": "w", "other": "/Target", "peer": "/Target"}]}]})");
    auto& watcher = Get<Probe>("/Watcher");
    // Holds the child by itself, to show that it goes together with its parent.
    Ref<GameObject> child(&Find("/Target/Child"));
    ASSERT_TRUE(watcher.other);
    ASSERT_TRUE(watcher.peer);
    // Gets the Start entries out of the way, so the next frame's journal has only its regular
    // callbacks and the removal.
    Step();
    Journal().clear();
    engine::Object::Destroy(Find("/Target"));
    EXPECT_TRUE(watcher.other) << "removal waits for the end of the frame";
    Step(1, 0.01f);  // no physics step in this frame
    // The removed object still gets its Update and LateUpdate in this frame; OnDisable and
    // OnDestroy follow after every LateUpdate.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"t.Update", "w.Update", "t.LateUpdate", "w.LateUpdate",
                                                   "t.OnDisable", "t.OnDestroy"}));
    EXPECT_FALSE(watcher.other);
    EXPECT_FALSE(watcher.peer);
    EXPECT_FALSE(child);
    // Using an absent reference throws, whereas testing it as a condition is allowed and gives
    // false.
    EXPECT_THROW(watcher.other->name(), engine::MissingReference);
    EXPECT_FALSE(GameObject::Find("Target"));
}

TEST_F(LifecycleTest, DelayedRemovalStandsStillAtTimeScaleZero) {
    LoadScene(R"({"objects": [{"name": "A"}]})");
    Ref<GameObject> a(&Find("/A"));
    // The delay counts scaled time: ten frames of 0.04 s make 0.4 s, a hundred at scale 0 add
    // nothing, and three more make 0.52 s, past the 0.5 s.
    engine::Object::Destroy(*a, 0.5f);
    Step(10, 0.04f);  // 0.4 s
    ASSERT_TRUE(a);
    engine::Time::timeScale = 0.0f;
    Step(100, 0.04f);
    EXPECT_TRUE(a) << "no scaled time passed";
    // The scale is static, so it must be set back for the last frames to count.
    engine::Time::timeScale = 1.0f;
    Step(3, 0.04f);
    EXPECT_FALSE(a);
}

TEST_F(LifecycleTest, AnAbsentReferenceIsLoggedAndTheNextComponentStillRuns) {
    LoadScene(R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "label": "a", "useOtherInUpdate": true}]},
        {"name": "B", "components": [{"type": "Probe", "label": "b"}]}]})");
    // A comes first in the file and has no `other`, so its Update throws before B's turn. The
    // error must end A's callback only, not the frame.
    Step();
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "b.Update"), 1);
    EXPECT_EQ(CountLogContaining("MissingReference in Update: /A/Probe", engine::LogLevel::Error), 1);
}

TEST_F(LifecycleTest, InstantiateWakesTheCopyAndPointsInnerReferencesAtIt) {
    LoadScene(R"({"objects": [
        {"name": "Template", "active": true,
         "components": [{"type": "Probe", "label": "t", "other": "/Template/Part", "peer": "/Keeper"}],
         "children": [{"name": "Part"}]},
        {"name": "Keeper", "components": [{"type": "Probe", "label": "k"}]}]})");
    Journal().clear();
    // glm's quaternion takes w first, so this is no rotation.
    GameObject& copy = engine::Object::Instantiate(Find("/Template"), glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
    // The original woke before the journal was cleared, so these entries are the copy's, which
    // carries the same label "t".
    EXPECT_EQ(Journal(), (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
    auto* probe = copy.FindComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    // The path leads into the copied tree, so the copy must point at its own Part and not at the
    // original's. Without a Part the expected value is null, which would fail the check instead of
    // crashing.
    EXPECT_EQ(probe->other.tryGet(), copy.transform().Find("Part") ? &copy.transform().Find("Part")->gameObject() : nullptr);
    EXPECT_EQ(probe->peer.tryGet(), &Get<Probe>("/Keeper")) << "outside references stay";
    EXPECT_EQ(copy.transform().position(), glm::vec3(1, 2, 3));
}

TEST_F(LifecycleTest, DontDestroyOnLoadKeepsAnObjectAcrossALoad) {
    LoadScene(R"({"objects": [{"name": "Keep", "components": [{"type": "Probe", "label": "k"}]}, {"name": "Go"}]})");
    Ref<GameObject> keep(&Find("/Keep"));
    Ref<GameObject> go(&Find("/Go"));
    engine::Object::DontDestroyOnLoad(*keep);
    // An ordinary load replaces the scene: Go leaves with it, and only the marked object is
    // carried over.
    LoadScene(R"({"objects": [{"name": "New"}]})");
    EXPECT_TRUE(keep);
    EXPECT_FALSE(go);
    EXPECT_TRUE(GameObject::Find("Keep"));
    Journal().clear();
    Step();
    // Exactly one entry shows that the kept object still gets its frames and is not run twice
    // after the move.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "k.Update"), 1);
}

TEST_F(LifecycleTest, BoundCallsReachTheirTargetWithFixedOrEventArguments) {
    LoadScene(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": "a"}]}]})");
    engine::PersistentCalls calls;
    const auto* type = engine::TypeRegistry::Get().Find("Probe");
    calls.Add({Ref<GameObject>(&Find("/A")), type, type->FindMethod("Ping"), false, {}});
    // With the flag true, the stored argument is passed and the one given to Invoke is ignored;
    // with false, as in the next call, Invoke's own argument is passed. Ping takes none.
    calls.Add({Ref<GameObject>(&Find("/A")), type, type->FindMethod("Say"), true, std::string("fixed")});
    calls.Add({Ref<GameObject>(&Find("/A")), type, type->FindMethod("Say"), false, {}});
    Journal().clear();
    calls.Invoke(std::string("dynamic"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Ping", "a.Say fixed", "a.Say dynamic"}));
}

}  // namespace
}  // namespace courier::test
