// Copies of a pooled template: removal leaves them waiting, Instantiate hands them out
// again as new ones, and the physics world takes them back without fuss.
#include <algorithm>

#include "../core/Probe.h"
#include "../physics/PhysicsProbes.h"
#include "../render/TempContent.h"
#include "engine/content/Content.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

using engine::GameObject;
using engine::Ref;

// Sets up one template whose pool holds a single waiting copy. What happens to copies is read from
// two shared logs: Journal(), where probes write their calls as "label.Method", and Reports(),
// where the Zone's contacts land.
class ObjectPoolTest : public SceneFixture {
protected:
    // Also called in the middle of a case to load the same scene again, so it must leave both logs
    // as at a first start.
    void SetUp() override {
        Journal().clear();
        Reports().clear();
        // The template sits under a switched-off holder, so that only its copies live.
        LoadScene(R"({"objects": [
            {"name": "Holder", "active": false, "children": [
              {"name": "Template",
               "components": [{"type": "ObjectPool", "capacity": 1},
                              {"type": "Rigidbody", "isKinematic": true},
                              {"type": "SphereCollider", "radius": 0.5},
                              {"type": "Probe", "label": "c", "other": "/Holder/Template/Part", "peer": "/Keeper"}],
               "children": [{"name": "Part", "position": [0, 1, 0]}]}]},
            {"name": "Keeper", "components": [{"type": "Probe", "label": "k"}]},
            {"name": "Zone", "position": [0, 0, 0],
             "components": [{"type": "BoxCollider", "size": [4, 4, 4], "isTrigger": true},
                            {"type": "ContactLog", "label": "zone"}]}]})");
        // Loading wakes the Keeper and may log its calls; this second clearing leaves a journal
        // that starts with the first copy.
        Journal().clear();
    }
    // The quaternion takes w first, so (1, 0, 0, 0) means no rotation.
    GameObject& Make(glm::vec3 at) { return engine::Object::Instantiate(Find("/Holder/Template"), at, glm::quat(1, 0, 0, 0)); }
    // Picks the entries that start with the label and a dot. Anything with "Update" in it is
    // dropped, because such calls come again with the frames and would make the expected lists
    // depend on the number of steps. A probe logs under the label it has at that moment, so a
    // relabelled copy is found under its new name.
    std::vector<std::string> Calls(const std::string& label) {
        std::vector<std::string> out;
        for (const auto& e : Journal())
            if (e.rfind(label + ".", 0) == 0 && e.find("Update") == std::string::npos) out.push_back(e);
        return out;
    }
    // Counts every entry since the log was last cleared, so cases compare running totals.
    int ZoneEnters() {
        return static_cast<int>(std::count_if(Reports().begin(), Reports().end(),
                                               [](const Report& r) { return r.label == "zone" && r.what == "enter"; }));
    }
};

TEST_F(ObjectPoolTest, ARemovedCopyWaitsAndComesBackLikeANewOne) {
    GameObject& first = Make({0, 0, 0});
    Step(2);
    Probe& probe = *first.FindComponent<Probe>();
    // The changed label and the moved Part are marks of use: both must be gone when the copy is
    // handed out again.
    probe.label = "changed";
    first.transform().Find("Part")->SetLocalPosition({5, 5, 5});
    // Ref objects go absent when the copy is removed, but the plain references first and probe
    // stay usable, because the pool keeps the same object in memory. The checks below rely on
    // that.
    const Ref<GameObject> oldObject(first);
    const Ref<Probe> oldProbe(probe);
    Journal().clear();

    engine::Object::Destroy(first);
    Step();
    EXPECT_EQ(Calls("changed"), (std::vector<std::string>{"changed.OnDisable"})) << "waiting is not being destroyed";
    EXPECT_FALSE(oldObject) << "references made before read as absent";
    EXPECT_FALSE(oldProbe);
    EXPECT_TRUE(first.inPool());
    EXPECT_FALSE(first.activeInHierarchy());

    // Awake and OnEnable run inside Instantiate, before it returns, while Start waits for the next
    // Step, as at first use.
    Journal().clear();
    GameObject& again = Make({1, 0, 0});
    EXPECT_EQ(&again, &first) << "the waiting copy is handed out";
    EXPECT_FALSE(again.inPool());
    EXPECT_EQ(Calls("c"), (std::vector<std::string>{"c.Awake", "c.OnEnable"})) << "fields come from the template again";
    EXPECT_EQ(again.transform().Find("Part")->localPosition(), glm::vec3(0, 1, 0));
    // The template's "other" names its own Part and must lead to the copy's Part, while "peer"
    // names an object outside the template and must stay the Keeper.
    EXPECT_EQ(probe.other.tryGet(), &again.transform().Find("Part")->gameObject()) << "inner references point at the copy";
    EXPECT_EQ(probe.peer.tryGet(), &Get<Probe>("/Keeper"));
    EXPECT_EQ(again.transform().position(), glm::vec3(1, 0, 0));
    Step();
    EXPECT_EQ(Calls("c"), (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start"}));
}

TEST_F(ObjectPoolTest, APoolKeepsAtMostItsCapacityAndRemovesTheRest) {
    GameObject& a = Make({0, 0, 0});
    GameObject& b = Make({0, 0, 0});
    // Both copies start with the label "c"; names of their own let the journal tell them apart.
    a.FindComponent<Probe>()->label = "a";
    b.FindComponent<Probe>()->label = "b";
    Step();
    Journal().clear();
    // The order decides which one is kept: a takes the pool's only place, so b is really
    // destroyed. From then on b is followed only through the journal.
    engine::Object::Destroy(a);
    engine::Object::Destroy(b);
    Step();
    EXPECT_TRUE(a.inPool());
    EXPECT_EQ(Calls("b"), (std::vector<std::string>{"b.OnDisable", "b.OnDestroy"})) << "the pool of one is full";
    // This call takes a out and leaves the pool empty, which is what makes the next call build a
    // new object.
    EXPECT_EQ(&Make({0, 0, 0}), &a);
    EXPECT_NE(&Make({0, 0, 0}), &a) << "an empty pool makes a fresh copy";
}

TEST_F(ObjectPoolTest, AWaitingCopyIsOutOfThePhysicsWorldAndComesBackIntoIt) {
    GameObject& copy = Make({0, 0, 0});
    Step(2);
    EXPECT_EQ(ZoneEnters(), 1);
    engine::Object::Destroy(copy);
    Step();
    // Ignoring triggers leaves the Zone out, whose box covers this point and would otherwise be
    // found whether or not the copy is there.
    EXPECT_FALSE(engine::Physics::CheckSphere({0, 0, 0}, 0.1f, engine::LayerMask::Everything(),
                                              engine::QueryTriggerInteraction::Ignore))
        << "queries no longer see it";
    Step(3);
    EXPECT_EQ(ZoneEnters(), 1) << "a waiting copy touches nothing";
    // Still within the Zone, whose box reaches 2 units from the centre, so a new enter report is
    // due although the same object was there before.
    GameObject& again = Make({0.5f, 0, 0});
    ASSERT_EQ(&again, &copy);
    Step(2);
    EXPECT_EQ(ZoneEnters(), 2) << "it enters afresh";
    EXPECT_TRUE(engine::Physics::CheckSphere({0.5f, 0, 0}, 0.1f, engine::LayerMask::Everything(),
                                             engine::QueryTriggerInteraction::Ignore));
}

TEST_F(ObjectPoolTest, AWaitingCopyGoesWithItsSceneAndTheNextSceneStartsAfresh) {
    GameObject& copy = Make({0, 0, 0});
    Step();
    engine::Object::Destroy(copy);
    Step();
    // The old scene takes its waiting copy with it, so the reference copy must not be used after
    // this. The reports are cleared too, hence the single enter expected below.
    SetUp();  // the same scene again: the waiting copy went with the old one
    GameObject& fresh = Make({0, 0, 0});
    EXPECT_FALSE(fresh.inPool());
    Step(2);
    EXPECT_EQ(ZoneEnters(), 1);
}

// A template file whose pool asks for copies made ahead, named by another template that
// the scene names: the copies wait from the load on, asleep and out of the way.
class PoolPrewarmTest : public ObjectPoolTest {
protected:
    // Replaces the base class's scene completely, so there is no /Holder/Template here and Make
    // can't be used. The files must exist before the engine starts on their folder.
    void SetUp() override {
        content_.Write("prefabs/Shot.json", R"({"name": "Shot",
            "components": [{"type": "ObjectPool", "capacity": 4, "prewarm": 3},
                           {"type": "Rigidbody", "isKinematic": true},
                           {"type": "SphereCollider", "radius": 0.5},
                           {"type": "Probe", "label": "shot"}]})");
        content_.Write("prefabs/Gun.json", R"({"name": "Gun",
            "components": [{"type": "Probe", "label": "gun", "other": {"prefab": "prefabs/Shot.json"}}]})");
        content_.Write("scenes/1.json", R"({"objects": [
            {"name": "Shooter", "components": [{"type": "Probe", "label": "s", "other": {"prefab": "prefabs/Gun.json"}}]},
            {"name": "Zone", "position": [0, 0, 0],
             "components": [{"type": "BoxCollider", "size": [4, 4, 4], "isTrigger": true},
                            {"type": "ContactLog", "label": "zone"}]}]})");
        StartEngine(content_.dir());
        // The logs are cleared before the load and not after it, so a call that a prewarmed copy
        // made during the load would still be seen.
        Journal().clear();
        Reports().clear();
        LoadContentScene("1");
    }
    // Finds root objects by name and doesn't ask whether they are in the pool, so a copy that has
    // been taken still counts.
    std::vector<GameObject*> Waiting() {
        std::vector<GameObject*> out;
        for (GameObject* g : engine().activeScene().rootObjects())
            if (g->name() == "Shot") out.push_back(g);
        return out;
    }
    // Gives the template itself, the object to pass to Instantiate, and not one of the waiting
    // copies. The result is dereferenced unchecked, so the file has to load.
    GameObject& Shot() {
        engine::LoadErrors errors;
        return *engine().content().LoadTemplate("prefabs/Shot.json", errors);
    }
    TempContent content_{"prewarm"};
};

TEST_F(PoolPrewarmTest, CopiesWaitFromTheLoadAndWakeOnlyWhenTaken) {
    const auto waiting = Waiting();
    // Three is the prewarm count, not the capacity of 4. The scene names only the gun, so the
    // loader must have followed the gun's own reference to reach the shot.
    ASSERT_EQ(waiting.size(), 3u) << "three copies of the template named through the gun";
    for (GameObject* g : waiting) {
        EXPECT_TRUE(g->inPool());
        EXPECT_FALSE(g->activeInHierarchy());
    }
    EXPECT_TRUE(Calls("shot").empty()) << "waiting copies hear nothing";
    Step(3);
    // With a radius of 3 the query covers the whole Zone, so a copy lying anywhere near the origin
    // would be found.
    EXPECT_FALSE(engine::Physics::CheckSphere({0, 0, 0}, 3.0f, engine::LayerMask::Everything(),
                                              engine::QueryTriggerInteraction::Ignore))
        << "queries never see them";
    EXPECT_EQ(ZoneEnters(), 0);

    // The first copy to be woken: only now do Awake and OnEnable appear in the journal, and once
    // each, so the other two copies sleep on.
    GameObject& taken = engine::Object::Instantiate(Shot(), {0.5f, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_NE(std::find(waiting.begin(), waiting.end(), &taken), waiting.end()) << "a waiting copy is handed out";
    // Still three with the taken one included, so the pool handed out an existing object and
    // didn't build a fourth.
    EXPECT_EQ(Waiting().size(), 3u) << "no new copy is made";
    EXPECT_EQ(Calls("shot"), (std::vector<std::string>{"shot.Awake", "shot.OnEnable"}));
    Step(2);
    EXPECT_EQ(ZoneEnters(), 1) << "it meets the world where it was put";
    EXPECT_TRUE(engine::Physics::CheckSphere({0.5f, 0, 0}, 0.1f, engine::LayerMask::Everything(),
                                             engine::QueryTriggerInteraction::Ignore));
}

}  // namespace
}  // namespace courier::test
