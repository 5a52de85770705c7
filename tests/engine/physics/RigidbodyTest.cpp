// Rigidbodies: gravity from project settings, write-back to the transform, kinematic
// moves at the next step, and the "physics" section of project settings.
#include <nlohmann/json.hpp>

#include "engine/physics/Physics.h"
#include "engine/physics/internal/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

using engine::Rigidbody;

class RigidbodyTest : public SceneFixture {};

TEST_F(RigidbodyTest, ADynamicBodyFallsWithTheProjectGravityAndLandsOnTheFloor) {
    // Each body covers one case: Falling has a collider and gravity, Floating has gravity switched
    // off, and Parent has its only collider on a child.
    LoadScene(R"({"objects": [
        {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
        {"name": "Falling", "position": [0, 5, 0], "components": [{"type": "SphereCollider"}, {"type": "Rigidbody"}]},
        {"name": "Floating", "position": [3, 5, 0],
         "components": [{"type": "SphereCollider"}, {"type": "Rigidbody", "useGravity": false}]},
        {"name": "Parent", "position": [-3, 5, 0], "components": [{"type": "Rigidbody"}],
         "children": [{"name": "Part", "position": [0, -1, 0], "components": [{"type": "BoxCollider"}]}]}
    ]})");
    EXPECT_EQ(engine::Physics::gravity(), glm::vec3(0.0f, -9.81f, 0.0f));
    Step(25, 0.02f);  // half a second
    const Rigidbody& falling = Get<Rigidbody>("/Falling");
    EXPECT_NEAR(falling.velocity().y, -9.81f * 0.5f, 0.05f);
    // After 0.5 s the closed formula gives a drop of 0.5 * 9.81 * 0.25, about 1.23, so y is near
    // 3.77. The tolerance of 0.1 leaves room for motion that is added up in steps of 0.02 s.
    EXPECT_NEAR(Find("/Falling").transform().position().y, 5.0f - 0.5f * 9.81f * 0.25f, 0.1f);
    // Compared exactly: with no gravity and nothing touching it, the body must not drift at all.
    EXPECT_EQ(Find("/Floating").transform().position().y, 5.0f);
    EXPECT_EQ(Find("/Parent").transform().position().y, 5.0f) << "a collider on a child does not carry the body";
    // The whole list of warnings is compared after 25 steps, so the message has to come once and
    // not once per step.
    EXPECT_EQ(LogTexts(engine::LogLevel::Warning),
              std::vector<std::string>{"/Parent/Rigidbody: a dynamic body is simulated with a collider on its own "
                                       "object; /Parent/Part/BoxCollider only follows it"});
    // The fall of 4.5 units takes just under a second, so two more seconds leave time to settle.
    // The ball's centre then rests one radius, 0.5, above the floor's top at y 0.
    Step(100, 0.02f);
    EXPECT_NEAR(Find("/Falling").transform().position().y, 0.5f, 0.05f) << "rests on the floor";
}

TEST_F(RigidbodyTest, MovePositionMovesAKinematicBodyAtTheNextStep) {
    LoadScene(R"({"objects": [
        {"name": "Lift", "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "isKinematic": true}]}
    ]})");
    Rigidbody& lift = Get<Rigidbody>("/Lift");
    // The call only notes the target: position() still gives the old place until a step carries
    // the move out.
    lift.MovePosition({0, 1, 0});
    EXPECT_EQ(lift.position(), glm::vec3(0.0f));
    Step(1, 0.02f);
    EXPECT_EQ(lift.position(), glm::vec3(0, 1, 0));
    // The step derives a velocity from the move, here 1 unit in 0.02 s, or 50 units per second.
    EXPECT_NEAR(lift.velocity().y, 1.0f / 0.02f, 1e-3f);
    // The collider has to come along with the body. At its old place the box would end at y 0.5,
    // below this sphere's lowest point at 0.9.
    EXPECT_TRUE(engine::Physics::CheckSphere({0, 1, 0}, 0.1f, engine::LayerMask::Everything(),
                                             engine::QueryTriggerInteraction::UseGlobal));
}

TEST_F(RigidbodyTest, ABodySwitchedOffStandsAsASolidAndFallsOnWhenSwitchedOnAgain) {
    LoadScene(R"({"objects": [
        {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
        {"name": "Ball", "position": [0, 5, 0], "components": [{"type": "SphereCollider"}, {"type": "Rigidbody"}]},
        {"name": "Drop", "position": [0, 9, 0], "components": [{"type": "SphereCollider"}, {"type": "Rigidbody"}]}
    ]})");
    Rigidbody& ball = Get<Rigidbody>("/Ball");
    ball.SetEnabled(false);  // a static solid from now on, where it stands
    Step(100, 0.02f);
    EXPECT_EQ(Find("/Ball").transform().position().y, 5.0f);
    // Ball keeps its collider while its Rigidbody is off. Its top is at 5.5, so Drop comes to rest
    // with its centre at 6.
    EXPECT_NEAR(Find("/Drop").transform().position().y, 6.0f, 0.05f) << "the other body lands on it";
    ball.SetEnabled(true);
    // Ball lands at 0.5 and Drop one diameter higher at 1.5. Drop had come to rest on Ball, so it
    // must start moving again once its support falls away.
    Step(150, 0.02f);
    EXPECT_NEAR(Find("/Ball").transform().position().y, 0.5f, 0.05f) << "falls on to the floor";
    EXPECT_NEAR(Find("/Drop").transform().position().y, 1.5f, 0.05f) << "and the other with it";
}

TEST(PhysicsSettingsTest, ReadsTheProjectSectionAndNamesEachMistake) {
    struct Case {
        const char* json;
        bool hitTriggers;
        glm::vec3 gravity;
        std::vector<std::string> errors;
    };
    // A missing key keeps its default without an error, while a key of the wrong kind keeps its
    // default and is reported. One bad key doesn't hide the next: the third row expects three
    // errors, in alphabetical order of the keys and not in the order written.
    const Case cases[] = {
        {R"({"queriesHitTriggers": false, "gravity": [0, -20, 1]})", false, {0, -20, 1}, {}},
        {R"({})", true, {0, -9.81f, 0}, {}},
        {R"({"queriesHitTriggers": 1, "gravity": [0, -20], "drag": 2})", true, {0, -9.81f, 0},
         {"project.json: /physics/drag: unknown key", "project.json: /physics/gravity: expected three numbers",
          "project.json: /physics/queriesHitTriggers: expected true or false"}},
        {R"([1])", true, {0, -9.81f, 0}, {"project.json: /physics: expected an object"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const nlohmann::json section = nlohmann::json::parse(c.json);
        // A new list for each case, since the whole list is compared and earlier errors would
        // otherwise add up.
        engine::LoadErrors errors;
        const engine::PhysicsSettings s = engine::PhysicsSystem::ReadSettings(&section, errors);
        EXPECT_EQ(s.queriesHitTriggers, c.hitTriggers);
        EXPECT_EQ(s.gravity, c.gravity);
        EXPECT_EQ(errors.lines(), c.errors);
    }
}

}  // namespace
}  // namespace courier::test
