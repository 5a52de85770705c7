// Ray casts and sphere queries: the nearest hit and the object it reports, layer masks,
// triggers by the global setting or per call, spheres that only touch, and the order
// of overlap results.
#include <array>
#include <cmath>

#include "PhysicsProbes.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

using engine::Collider;
using engine::LayerMask;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;

// Tolerance for distances, normals and hit points that come out of float arithmetic. The fields of
// a missed ray are compared exactly instead, since they should hold plain defaults.
constexpr float kEps = 1e-4f;

class PhysicsQueryTest : public SceneFixture {
protected:
    // The trigger setting is static, so it outlives the scene and the test. The trigger test ends
    // with it at false, and without this reset the next test would run its UseGlobal queries with
    // triggers hidden.
    void TearDown() override { Physics::SetQueriesHitTriggers(true); }
};

TEST_F(PhysicsQueryTest, RaycastReportsTheNearestHitAndTheObjectOfItsRigidbody) {
    LoadScene(R"({"objects": [
        {"name": "Far", "position": [0, 0, 10], "components": [{"type": "BoxCollider"}]},
        {"name": "Body", "position": [0, 0, 5], "components": [{"type": "Rigidbody", "isKinematic": true}],
         "children": [{"name": "Part", "components": [{"type": "BoxCollider"}]}]},
        {"name": "Ball", "position": [5, 0, 5], "components": [{"type": "SphereCollider", "radius": 0.5}]},
        {"name": "Pill", "position": [-5, 0, 5],
         "components": [{"type": "CapsuleCollider", "radius": 0.25, "height": 2, "direction": 0}]},
        {"name": "Wide", "position": [0, 3, 5], "scale": [4, 1, 1], "components": [{"type": "BoxCollider"}]},
        {"name": "Shifted", "position": [0, -3, 5], "components": [{"type": "BoxCollider", "center": [2, 0, 0]}]}
    ]})");
    struct Case {
        glm::vec3 origin, direction;
        float maxDistance;
        const char* collider;    // null: a miss
        const char* gameObject;
        float distance;
        glm::vec3 normal;
    };
    // Unit boxes have their faces half a unit from the centre, so Part at z 5 is met at 4.5 and
    // Far at z 10 is met from z 7 at 9.5 - 7 = 2.5. The pill lies along x with its caps included
    // in the height: it ends at -5 - 1 = -6, which is 4 from x -10, and its side is at 5 - 0.25 =
    // 4.75. Wide reaches x 2 only through its scale. In the last row the ray passes x 0, where
    // Shifted's object stands, but its box covers x 1.5 to 2.5.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, 100, "Part", "Body", 4.5f, {0, 0, -1}},    // nearer of two, rigidbody's object
        {{0, 0, 7}, {0, 0, 2}, 100, "Far", "Far", 2.5f, {0, 0, -1}},       // direction need not be unit
        {{0, 0, 0}, {0, 0, 1}, 4.4f, nullptr, nullptr, 0, {}},            // out of reach
        {{3, 0, 0}, {0, 0, 1}, 100, nullptr, nullptr, 0, {}},             // passes beside
        {{0, 0, 10}, {0, 0, 1}, 100, nullptr, nullptr, 0, {}},            // starts inside Far
        {{5, 0, 0}, {0, 0, 1}, 100, "Ball", "Ball", 4.5f, {0, 0, -1}},
        {{-5.5f, 0, 0}, {0, 0, 1}, 100, "Pill", "Pill", 4.75f, {0, 0, -1}},  // the capsule's side
        {{-10, 0, 5}, {1, 0, 0}, 100, "Pill", "Pill", 4.0f, {-1, 0, 0}},     // its cap
        {{1.5f, 3, 0}, {0, 0, 1}, 100, "Wide", "Wide", 4.5f, {0, 0, -1}},    // scaled box
        {{2, -3, 0}, {0, 0, 1}, 100, "Shifted", "Shifted", 4.5f, {0, 0, -1}},  // collider centre
        {{0, -3, 0}, {0, 0, 1}, 100, nullptr, nullptr, 0, {}},
    };
    // The first pass shows that queries see the loaded poses before any step has run. Nothing in
    // the scene can move by itself, as the only rigidbody is kinematic, so the same table must
    // hold after the step.
    for (int pass = 0; pass < 2; ++pass) {  // right after load, and after a physics step
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "pass " << pass << " ray from (" << c.origin.x << ", " << c.origin.y
                                            << ", " << c.origin.z << ")");
            // A fresh hit for each case, so that the checks after a miss can't read what an
            // earlier ray left behind.
            RaycastHit hit;
            const bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance);
            // An assertion rather than an expectation, because the lines below follow hit.collider
            // and hit.gameObject, which a missed ray leaves null.
            ASSERT_EQ(found, c.collider != nullptr);
            // The overload without a hit must agree with the call above, which leaves out the mask
            // and the trigger mode. Spelling both out here also pins what leaving them out means.
            EXPECT_EQ(found, Physics::Raycast(c.origin, c.direction, c.maxDistance, LayerMask::Everything(),
                                              QueryTriggerInteraction::UseGlobal));
            if (!found) {
                EXPECT_FALSE(hit.collider);
                EXPECT_FALSE(hit.gameObject);
                EXPECT_EQ(hit.transform(), nullptr);
                EXPECT_EQ(hit.point, glm::vec3(0.0f));
                EXPECT_EQ(hit.distance, 0.0f);
                continue;
            }
            // The collider's own object and the reported object differ when a rigidbody sits
            // higher up: the first row hits the box on Part, but gameObject and transform() are
            // those of Body.
            EXPECT_EQ(hit.collider->gameObject().name(), c.collider);
            EXPECT_EQ(hit.gameObject->name(), c.gameObject);
            EXPECT_EQ(hit.transform(), &hit.gameObject->transform());
            EXPECT_NEAR(hit.distance, c.distance, kEps);
            EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.0f, kEps);
            // The distance counts world units, not multiples of the direction passed in. For the
            // direction (0, 0, 2) the point is 7 + 2.5 = 9.5 on z; without normalizing it would
            // come out as 12.
            const glm::vec3 expected = c.origin + glm::normalize(c.direction) * c.distance;
            EXPECT_NEAR(glm::length(hit.point - expected), 0.0f, kEps);
        }
        Step(1, 0.02f);
    }
}

TEST_F(PhysicsQueryTest, LayerMasksHideCollidersOfOtherLayers) {
    LoadScene(R"({"objects": [
        {"name": "Crate", "layer": "Obstacle", "position": [0, 0, 3], "components": [{"type": "BoxCollider"}]},
        {"name": "Floor", "layer": "Ground", "position": [0, 0, 6], "components": [{"type": "BoxCollider"}]}
    ]})");
    const LayerMask ground = LayerMask::GetMask({"Ground"});
    const LayerMask obstacle = LayerMask::GetMask({"Obstacle"});
    const LayerMask player = LayerMask::GetMask({"Player"});
    RaycastHit hit;
    // Crate's face at z 2.5 stands in front of Floor's at 5.5. A collider outside the mask must
    // not stop the ray either, so the ground mask reaches Floor straight through Crate.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, ground));
    EXPECT_EQ(hit.gameObject->name(), "Floor");
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, obstacle));
    EXPECT_EQ(hit.gameObject->name(), "Crate");
    // No object is on the Player layer, so the ray passes through both boxes and misses.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, player));
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 3}, 0.1f, obstacle, QueryTriggerInteraction::UseGlobal));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 3}, 0.1f, ground, QueryTriggerInteraction::UseGlobal));
    // The sphere covers z 2.5 to 6.5 and so reaches both boxes, which makes the mask alone
    // responsible for the drop from two results to one below.
    const auto both = Physics::OverlapSphere({0, 0, 4.5f}, 2.0f, LayerMask::Everything(), QueryTriggerInteraction::UseGlobal);
    ASSERT_EQ(both.size(), 2u);
    const auto one = Physics::OverlapSphere({0, 0, 4.5f}, 2.0f, ground, QueryTriggerInteraction::UseGlobal);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]->gameObject().name(), "Floor");

    // A layer changed by code counts at once.
    Find("/Crate").SetLayer(LayerMask::NameToLayer("Ground"));
    // There is no Step between the change and this ray. Both boxes are now on Ground and the
    // nearer one wins, so a stale layer would show up as Floor.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, ground));
    EXPECT_EQ(hit.gameObject->name(), "Crate");
}

TEST_F(PhysicsQueryTest, TriggersCountByTheProjectSettingUnlessTheQuerySaysOtherwise) {
    LoadScene(R"({"objects": [
        {"name": "Zone", "position": [0, 0, 3], "components": [{"type": "BoxCollider", "isTrigger": true}]},
        {"name": "Wall", "position": [0, 0, 6], "components": [{"type": "BoxCollider"}]}
    ]})");
    // The table below sets the flag itself, so the value that came with the project has to be
    // checked before the loop.
    EXPECT_TRUE(Physics::queriesHitTriggers()) << "project.json sets it";
    struct Case {
        bool global;
        QueryTriggerInteraction q;
        const char* rayHits;
        size_t overlapCount;
    };
    // The global flag matters only in the two UseGlobal rows; Ignore and Collide give the same
    // result under either value. A trigger that is ignored doesn't block: the ray goes on from
    // Zone's place at z 3 to Wall at z 6.
    const Case cases[] = {
        {true, QueryTriggerInteraction::UseGlobal, "Zone", 2},
        {true, QueryTriggerInteraction::Ignore, "Wall", 1},
        {true, QueryTriggerInteraction::Collide, "Zone", 2},
        {false, QueryTriggerInteraction::UseGlobal, "Wall", 1},
        {false, QueryTriggerInteraction::Ignore, "Wall", 1},
        {false, QueryTriggerInteraction::Collide, "Zone", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "global " << c.global << " query " << static_cast<int>(c.q));
        Physics::SetQueriesHitTriggers(c.global);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask::Everything(), c.q));
        EXPECT_EQ(hit.gameObject->name(), c.rayHits);
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 4.5f}, 2.0f, LayerMask::Everything(), c.q).size(), c.overlapCount);
        // This small sphere sits in the middle of Zone and is far from Wall, so it finds something
        // exactly when triggers count, which are the rows with an overlap count of 2.
        EXPECT_EQ(Physics::CheckSphere({0, 0, 3}, 0.1f, LayerMask::Everything(), c.q), c.overlapCount == 2);
    }
}

TEST_F(PhysicsQueryTest, ASphereThatOnlyTouchesAColliderFindsIt) {
    LoadScene(R"({"objects": [
        {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]},
        {"name": "Ball", "position": [5, 3, 0], "components": [{"type": "SphereCollider", "radius": 1}]},
        {"name": "Pole", "position": [-5, 3, 0], "components": [{"type": "CapsuleCollider", "radius": 0.5, "height": 3}]},
        {"name": "Turned", "position": [0, 3, 5], "rotation": [0, 45, 0], "components": [{"type": "BoxCollider"}]}
    ]})");
    const float corner = std::sqrt(0.5f);  // half the diagonal of a unit box seen from above
    struct Case {
        glm::vec3 center;
        float radius;
        bool touches;
    };
    // In the rows that only touch, the gap between centre and surface equals the radius, so
    // equality has to count as contact. Ball shows it: the centres are 2 apart and the radii add
    // up to 1 + 1. The rows expected to miss stand 0.01 further out, which bounds how much slack
    // the contact test may have.
    const Case cases[] = {
        {{0, 0.5f, 0}, 0.5f, true},     // rests on the floor's top
        {{0, 0.51f, 0}, 0.5f, false},   // a hair above it
        {{5, 3, 2}, 1.0f, true},        // sphere against sphere
        {{5, 3, 2.01f}, 1.0f, false},
        {{-5, 5, 0}, 0.5f, true},       // on the capsule's top cap (top at 4.5)
        {{-4, 3, 0}, 0.5f, true},       // against its side
        {{-3.99f, 3, 0}, 0.5f, false},
        {{corner + 0.5f, 3, 5}, 0.5f, true},  // against the corner of the turned box
        {{corner + 0.51f, 3, 5}, 0.5f, false},
        {{0, 3, 5}, 0.01f, true},       // wholly inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sphere at (" << c.center.x << ", " << c.center.y << ", " << c.center.z
                                        << ") r " << c.radius);
        EXPECT_EQ(Physics::CheckSphere(c.center, c.radius, LayerMask::Everything(), QueryTriggerInteraction::UseGlobal),
                  c.touches);
        // The colliders stand far enough apart that no sphere in the table meets two of them, so
        // the count is 1 or 0 and four slots are plenty.
        std::array<Collider*, 4> found{};
        EXPECT_EQ(Physics::OverlapSphereNonAlloc(c.center, c.radius, found, LayerMask::Everything(),
                                                 QueryTriggerInteraction::UseGlobal),
                  c.touches ? 1 : 0);
    }
}

TEST_F(PhysicsQueryTest, OverlapResultsComeInJoinOrderAndAFullBufferKeepsTheFirst) {
    LoadScene(R"({"objects": [
        {"name": "A", "position": [1, 0, 0], "components": [{"type": "SphereCollider"}]},
        {"name": "B", "position": [-1, 0, 0], "components": [{"type": "SphereCollider"}]},
        {"name": "C", "position": [0, 1, 0], "components": [{"type": "BoxCollider"}]},
        {"name": "Template", "active": false, "position": [0, -1, 0], "components": [{"type": "SphereCollider"}]}
    ]})");
    // Template stays inactive and so must not appear in the results, although it lies within the
    // sphere. Its copy joins only when it is switched on, after B and C, which were active from
    // the load.
    engine::GameObject& d = engine::Object::Instantiate(Find("/Template"));
    d.SetName("D");
    d.SetActive(true);
    Find("/A").SetActive(false);  // leaves, and joins again after the others
    Find("/A").SetActive(true);
    // Eight slots for four expected colliders, so this first query shows the whole order with
    // nothing cut off.
    std::array<Collider*, 8> all{};
    const int n = Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, all, LayerMask::Everything(),
                                                 QueryTriggerInteraction::UseGlobal);
    // The loop below follows n pointers out of the buffer, so a wrong count has to end the test
    // here.
    ASSERT_EQ(n, 4);
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) names.push_back(all[static_cast<size_t>(i)]->gameObject().name());
    // Neither the scene order nor the position decides: A is listed first in the scene but comes
    // last, because switching it off and on made it join again.
    EXPECT_EQ(names, (std::vector<std::string>{"B", "C", "D", "A"}));

    // With fewer slots than matches the return value is the number written, 2, and not the 4 that
    // overlap. The two kept are the first in join order, not the nearest.
    std::array<Collider*, 2> two{};
    ASSERT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, two, LayerMask::Everything(),
                                             QueryTriggerInteraction::UseGlobal),
              2);
    EXPECT_EQ(two[0]->gameObject().name(), "B");
    EXPECT_EQ(two[1]->gameObject().name(), "C");
}

}  // namespace
}  // namespace courier::test
