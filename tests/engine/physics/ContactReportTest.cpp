// Trigger and collision reports: the exact steps of enter and exit, one stay per step,
// nothing after a collider leaves the world, bodies asleep inside triggers, collision
// enter of projectiles, and continuous detection of a fast bullet against a small drone.
#include <algorithm>

#include "PhysicsProbes.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/internal/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

constexpr float kStep = 0.02f;  // frames of one physics step each

// Loads small scenes, steps them and reads back what the ContactLog components wrote. With one
// physics step per frame, the difference of two report frames is also a number of steps.
class ContactReportTest : public SceneFixture {
protected:
    // The journal is one static list for the whole process, so without this a test would also
    // count the reports of the tests before it.
    void SetUp() override { Reports().clear(); }
    // Picks one receiver's reports of one kind, in the order they came. The result holds copies,
    // so it stays valid when the journal is cleared or grows.
    std::vector<Report> Of(std::string_view label, std::string_view what) const {
        std::vector<Report> out;
        for (const auto& r : Reports())
            if (r.label == label && r.what == what) out.push_back(r);
        return out;
    }
};

TEST_F(ContactReportTest, ABodyCrossingATriggerEntersStaysOncePerStepAndExitsAtTheExactSteps) {
    // The crate moves 0.1 per step along x; the zone spans -1..1 and the crate's hull
    // -0.5..0.5 around its centre, so they overlap while |x| < 1.5.
    LoadScene(R"({"objects": [
        {"name": "Zone", "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
                                        {"type": "ContactLog", "label": "zone", "enabled": false}]},
        {"name": "Crate", "position": [-3.05, 0, 0],
         "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "Slide", "velocity": [5, 0, 0]},
                        {"type": "ContactLog", "label": "crate"}],
         "children": [{"name": "Hull", "components": [{"type": "BoxCollider"}, {"type": "ContactLog", "label": "hull"}]}]}
    ]})");
    // From -3.05, step 16 brings the crate to -1.45, the first overlap, and step 46 to 1.55, the
    // first position clear of the zone. The odd 0.05 keeps every position away from exactly 1.5,
    // where float rounding would decide. After 80 steps the crate is at 4.95, long past the exit.
    Step(80, kStep);

    const auto enters = Of("zone", "enter");
    const auto exits = Of("zone", "exit");
    const auto stays = Of("zone", "stay");
    // The counts are asserted, not just expected, because the lines below index element 0.
    ASSERT_EQ(enters.size(), 1u) << "a disabled component hears reports too";
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(enters[0].other, "Hull") << "the other side is named by its collider";
    EXPECT_GT(enters[0].otherPosition.x, -1.5f);
    EXPECT_LT(enters[0].otherPosition.x, -1.4f) << "entered in the first step of overlap";
    EXPECT_GT(exits[0].otherPosition.x, 1.5f);
    EXPECT_LT(exits[0].otherPosition.x, 1.6f) << "left in the first step without overlap";
    // The enter step and the exit step carry no stay of their own, hence the minus one: with enter
    // at step 16 and exit at step 46 there are 29 stays.
    ASSERT_EQ(static_cast<long>(stays.size()), exits[0].frame - enters[0].frame - 1);
    // The count alone would accept two stays in one step and none in another; matching each frame
    // number rules that out.
    for (size_t i = 0; i < stays.size(); ++i) EXPECT_EQ(stays[i].frame, enters[0].frame + 1 + static_cast<long>(i));

    // Both the collider's object and its rigidbody's object hear the other side.
    for (const char* side : {"hull", "crate"}) {
        // The collider sits on the child and the rigidbody on the parent, so the two logs are on
        // different objects. Both must match the zone's own frames and counts.
        SCOPED_TRACE(side);
        ASSERT_EQ(Of(side, "enter").size(), 1u);
        EXPECT_EQ(Of(side, "enter")[0].other, "Zone");
        EXPECT_EQ(Of(side, "enter")[0].frame, enters[0].frame);
        EXPECT_EQ(Of(side, "stay").size(), stays.size());
        ASSERT_EQ(Of(side, "exit").size(), 1u);
        EXPECT_EQ(Of(side, "exit")[0].frame, exits[0].frame);
    }
}

// Runs the same scene once for each way of leaving, then brings the crate back where that is
// possible and expects the contact to begin anew.
TEST_F(ContactReportTest, AColliderThatLeavesTheWorldEndsItsPairsWithoutAReport) {
    enum class Way { Destroy, Deactivate, DisableCollider, DisableRigidbody };
    for (Way way : {Way::Destroy, Way::Deactivate, Way::DisableCollider, Way::DisableRigidbody}) {
        SCOPED_TRACE(static_cast<int>(way));
        Reports().clear();
        LoadScene(R"({"objects": [
            {"name": "Zone", "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
                                            {"type": "ContactLog", "label": "zone"}]},
            {"name": "Crate", "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "isKinematic": true},
                                             {"type": "ContactLog", "label": "crate"}]}
        ]})");
        Step(3, kStep);
        // Proves that the pair existed before the crate leaves; otherwise the silence checked
        // later would mean nothing.
        ASSERT_EQ(Of("zone", "enter").size(), 1u);
        engine::GameObject& crate = Find("/Crate");
        switch (way) {
            case Way::Destroy:
                engine::Object::Destroy(crate);
                Step(1, kStep);  // removal takes effect at the end of this frame
                break;
            case Way::Deactivate: crate.SetActive(false); break;
            case Way::DisableCollider: crate.FindComponent<engine::Collider>()->SetEnabled(false); break;
            case Way::DisableRigidbody: crate.FindComponent<engine::Rigidbody>()->SetEnabled(false); break;
        }
        // Only what comes after the crate has left counts. This drops the enter and stays of the
        // first steps and, for Destroy, also whatever the extra step reported.
        Reports().clear();
        Step(5, kStep);
        if (way == Way::DisableRigidbody) {
            // The crate is static now: a trigger and a static collider report nothing.
            EXPECT_TRUE(Reports().empty()) << testing::PrintToString(ReportLines());
            continue;
        }
        EXPECT_TRUE(Reports().empty()) << testing::PrintToString(ReportLines());
        // A destroyed crate cannot come back, and the reference to it must not be used from here
        // on.
        if (way == Way::Destroy) continue;
        // Coming back is a fresh start.
        if (way == Way::Deactivate) crate.SetActive(true);
        else crate.FindComponent<engine::Collider>()->SetEnabled(true);
        // A single step is enough for both enters. Comparing the whole list also fixes their
        // order, zone first, and shows that no stay arrives in the same step.
        Step(1, kStep);
        EXPECT_EQ(ReportLines(), (std::vector<std::string>{"zone enter Crate", "crate enter Zone"}));
    }
}

// The delivery zone is switched off and on every frame after the delivery; each switch once
// made a new shape. A collider keeps its shape while disabled and is the same when back.
TEST_F(ContactReportTest, AColliderSwitchedOffAndOnKeepsItsShapeAndItsReports) {
    LoadScene(R"({"objects": [
        {"name": "Zone", "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
                                        {"type": "ContactLog", "label": "zone"}]},
        {"name": "Crate", "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"}]}
    ]})");
    Step(2, kStep);
    const engine::PhysicsWorld& world = engine().system<engine::PhysicsSystem>()->world();
    auto& zone = *Find("/Zone").FindComponent<engine::BoxCollider>();
    // Taken after the scene has settled in, so the shapes built for loading it are not counted.
    const uint64_t made = world.shapesMade();
    for (int i = 0; i < 100; ++i) {
        // Even rounds switch the zone off and odd rounds on, one step each, so the loop ends with
        // it on at i = 99.
        zone.SetEnabled(i % 2 == 1);
        Step(1, kStep);
    }
    EXPECT_EQ(world.shapesMade(), made) << "re-enabling makes no new shape";
    // One enter from the first two steps plus one for each of the 50 times it was switched back
    // on.
    EXPECT_EQ(Of("zone", "enter").size(), 51u) << "each return starts the contact again";
    // The field is written directly, with no call to announce it; the next step has to notice the
    // change.
    zone.size = {3, 3, 3};
    Step(1, kStep);
    EXPECT_EQ(world.shapesMade(), made + 1) << "a changed size still makes its new shape";
    // The zone now reaches x = 1.5 instead of 1. The probe covers 1.35 to 1.45, beyond both the
    // old zone and the crate, which ends at 0.5, so only the resized zone can answer.
    EXPECT_TRUE(engine::Physics::CheckSphere({1.4f, 0, 0}, 0.05f)) << "the new size is in the world";

    // Switched off, a collider meets nothing and a body it gives shape to stays where it is.
    zone.SetEnabled(false);
    // No step runs in between: a query must miss the collider as soon as it is switched off.
    EXPECT_FALSE(engine::Physics::CheckSphere({1.4f, 0, 0}, 0.05f));
    LoadScene(R"({"objects": [{"name": "Ball", "position": [0, 10, 0],
                               "components": [{"type": "Rigidbody"}, {"type": "SphereCollider"}]}]})");
    Step(2, kStep);
    auto& ball = *Find("/Ball").FindComponent<engine::Collider>();
    ball.SetEnabled(false);
    // Two steps of falling have already given the ball some speed, so the exact comparison below
    // also shows that it does not coast on while its collider is off.
    const float held = Find("/Ball").transform().position().y;
    Step(25, kStep);
    EXPECT_EQ(Find("/Ball").transform().position().y, held);
    ball.SetEnabled(true);
    Step(25, kStep);
    EXPECT_LT(Find("/Ball").transform().position().y, held - 0.5f) << "back on, it falls again";
}

TEST_F(ContactReportTest, AReceiverThatDeactivatesTheOtherSideStopsItsRemainingReports) {
    LoadScene(R"({"objects": [
        {"name": "Zone", "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
                                        {"type": "ContactLog", "label": "zone"}]},
        {"name": "Crate", "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "isKinematic": true},
                                         {"type": "ContactLog", "label": "crate"}]}
    ]})");
    // A component after the zone's log hides the crate as soon as it hears of it.
    struct Hider : engine::Component {
        // Runs in the middle of report delivery, so the crate becomes inactive while its own side
        // of this contact is still waiting to be told.
        void OnTriggerEnter(engine::Collider& other) override { other.gameObject().SetActive(false); }
    };
    engine::GameObject& zone = Find("/Zone");
    zone.AddComponent<Hider>();
    // The second step would expose a late report: a stay or an exit for the zone, or an enter for
    // the crate, would lengthen the list.
    Step(2, kStep);
    EXPECT_EQ(ReportLines(), std::vector<std::string>{"zone enter Crate"}) << "the crate's side never hears of it";
    EXPECT_FALSE(Find("/Crate").activeSelf());
}

TEST_F(ContactReportTest, ABodyAsleepInsideATriggerIsStillReportedEveryStep) {
    LoadScene(R"({"objects": [
        {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
        {"name": "Zone", "position": [0, 1, 0], "components": [{"type": "BoxCollider", "size": [4, 2, 4], "isTrigger": true},
                                                              {"type": "ContactLog", "label": "zone"}]},
        {"name": "Crate", "position": [0, 0.6, 0], "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]}
    ]})");
    Step(300, kStep);  // six seconds: the crate has settled and gone to sleep
    // The crate falls the 0.1 from its start and rests with its centre half its height above the
    // floor's top at y = 0. That is inside the zone, which spans 0 to 2.
    EXPECT_NEAR(Find("/Crate").transform().position().y, 0.5f, 0.05f);
    Reports().clear();
    Step(10, kStep);
    // The enter came long before the journal was cleared, so ten steps must give exactly ten stays
    // even though the body no longer moves.
    EXPECT_EQ(Of("zone", "stay").size(), 10u);
    EXPECT_TRUE(Of("zone", "exit").empty());
}

TEST_F(ContactReportTest, AProjectileHittingAWallReportsOneCollisionEnterToBothSides) {
    struct Case {
        const char* name;
        const char* projectile;  // the components of the projectile
    };
    const Case cases[] = {
        {"dynamic, flying on its velocity",
         R"([{"type": "SphereCollider", "radius": 0.25}, {"type": "Rigidbody", "useGravity": false},
             {"type": "ContactLog", "label": "shot"}])"},
        {"kinematic, moved by code",
         R"([{"type": "SphereCollider", "radius": 0.25}, {"type": "Rigidbody", "isKinematic": true},
             {"type": "Slide", "velocity": [10, 0, 0]}, {"type": "ContactLog", "label": "shot"}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reports().clear();
        // The wall's near face is at x = 2.5, so a shot of radius 0.25 touches it with its centre
        // at 2.25, after about 11 steps of 0.2. The pillar spans y 1.5 to 2.5 and the wall ends at
        // 2, so those two overlap from the start.
        LoadScene(std::string(R"({"objects": [
            {"name": "Wall", "position": [3, 0, 0], "components": [{"type": "BoxCollider", "size": [1, 4, 4]},
                                                                  {"type": "ContactLog", "label": "wall"}]},
            {"name": "Pillar", "position": [3, 2, 0], "components": [{"type": "BoxCollider"},
                                                                    {"type": "ContactLog", "label": "pillar"}]},
            {"name": "Shot", "components": )") + c.projectile + "}]}");
        // Only the dynamic shot gets a velocity here; the kinematic one is carried by its Slide
        // component. The scene sets no starting velocity, so without this call the dynamic shot
        // would hang still.
        if (auto* rb = Find("/Shot").FindComponent<engine::Rigidbody>(); !rb->isKinematic) rb->SetVelocity({10, 0, 0});
        // 40 steps would carry a shot 8 units. Slide does not stop at the wall, so the kinematic
        // shot overlaps it for several steps and must still report a single hit.
        Step(40, kStep);
        const auto wall = Of("wall", "hit");
        const auto shot = Of("shot", "hit");
        ASSERT_EQ(wall.size(), 1u) << testing::PrintToString(ReportLines());
        ASSERT_EQ(shot.size(), 1u);
        EXPECT_EQ(wall[0].frame, shot[0].frame);
        EXPECT_EQ(shot[0].collision.gameObject->name(), "Wall");
        EXPECT_FALSE(shot[0].collision.rigidbody);
        EXPECT_EQ(wall[0].collision.gameObject->name(), "Shot");
        EXPECT_TRUE(wall[0].collision.rigidbody);
        // Each side gets the normal pointing toward itself, so the two reports carry opposite
        // signs.
        EXPECT_LT(shot[0].collision.normal.x, -0.9f) << "points from the wall toward the shot";
        EXPECT_GT(wall[0].collision.normal.x, 0.9f);
        // Holds for the kinematic shot as well, although nobody sets a velocity on its rigidbody.
        EXPECT_NEAR(wall[0].collision.relativeVelocity.x, 10.0f, 0.5f) << "the shot's velocity, seen by the wall";
        EXPECT_NEAR(wall[0].collision.point.x, 2.5f, 0.2f);
        EXPECT_TRUE(Of("pillar", "hit").empty()) << "two static colliders never report";
    }
}

TEST_F(ContactReportTest, AFastBulletWithContinuousDetectionHitsASmallDroneAtAnyPhase) {
    // 60 units per second at 36 frames per second: 1.67 units per frame, more than the
    // drone's 0.6 diameter.
    const float starts[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f};
    struct Flight {
        const char* name;
        const char* body;  // the bullet's rigidbody and how it moves
        bool continuous;
    };
    const Flight flights[] = {
        {"moved by code, continuous",
         R"({"type": "Rigidbody", "isKinematic": true, "collisionDetectionMode": "Continuous"},
            {"type": "Slide", "velocity": [0, 0, 60], "perFrame": true})",
         true},
        {"moved by code, discrete",
         R"({"type": "Rigidbody", "isKinematic": true}, {"type": "Slide", "velocity": [0, 0, 60], "perFrame": true})",
         false},
        {"dynamic, continuous",
         R"({"type": "Rigidbody", "useGravity": false, "collisionDetectionMode": "Continuous"})", true},
    };
    for (const char* drone : {"trigger", "solid"}) {
        for (const Flight& flight : flights) {
            int hits = 0;
            // Seven starts, 0.25 apart, cover nearly the whole 1.67 the bullet moves per frame, so
            // the drone is met at every part of a frame's move.
            for (float z0 : starts) {
                SCOPED_TRACE(testing::Message() << drone << " drone, " << flight.name << ", start " << z0);
                Reports().clear();
                LoadScene(std::string(R"({"objects": [
                    {"name": "Drone", "position": [0, 0, 10],
                     "components": [{"type": "SphereCollider", "radius": 0.3, "isTrigger": )") +
                          (drone[0] == 't' ? "true" : "false") + R"(}, {"type": "ContactLog", "label": "drone"}]},
                    {"name": "Bullet", "position": [0, 0, )" + std::to_string(z0) + R"(],
                     "components": [{"type": "BoxCollider", "size": [0.05, 0.05, 0.1]}, )" + flight.body + R"(,
                                    {"type": "ContactLog", "label": "bullet"}]}]})");
                // Bullets moved by code are kinematic and driven by Slide, so only the dynamic one
                // is launched here.
                if (auto* rb = Find("/Bullet").FindComponent<engine::Rigidbody>(); !rb->isKinematic) rb->SetVelocity({0, 0, 60});
                // Twelve frames of 1.67 are 20 units, which takes even the bullet starting at 0
                // well beyond the drone at z = 10.
                Step(12);  // 36 frames per second: the bullet ends well past the drone
                // A trigger drone reports an enter and a solid one a hit, so the kind to look for
                // follows the drone.
                const char* what = drone[0] == 't' ? "enter" : "hit";
                const bool hit = !Of("drone", what).empty();
                if (hit) {
                    ++hits;
                    // Checked only after a hit, because a discrete bullet may miss and leave
                    // nothing to index. A hit must be told once to each side.
                    EXPECT_EQ(Of("drone", what).size(), 1u);
                    EXPECT_EQ(Of("bullet", what).size(), 1u);
                    EXPECT_EQ(Of("drone", what)[0].other, "Bullet");
                }
                if (flight.continuous) {
                    EXPECT_TRUE(hit);
                }
            }
            if (!flight.continuous) {
                // Discrete detection sees only the positions where frames end. Drone and bullet
                // overlap while their centres are within 0.35 (0.3 + 0.05). Started at 0.5, the
                // bullet stands at 8.83 and then at 10.5, so it is never seen touching.
                EXPECT_LT(hits, 7) << "some phases step over the drone";
            }
        }
    }
}

}  // namespace
}  // namespace courier::test
