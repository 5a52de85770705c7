// Rigs: a node turned toward a target by a weight, after the animators, without drift.
#include <glm/geometric.hpp>

#include "engine/animation/Rig.h"
#include "engine/math/Vec.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

struct RigCase {
    float weight;
    float angleToTarget;  // degrees between the head's forward and the direction to the target
};
void PrintTo(const RigCase& c, std::ostream* os) { *os << "weight " << c.weight; }
class RigTest : public SceneFixture, public ::testing::WithParamInterface<RigCase> {
protected:
    void SetUp() override {
        // The body faces 30 degrees to the left; the target stands to the right of the head.
        LoadScene(R"({"objects": [
            {"name": "Body", "rotation": [0, -30, 0],
             "components": [{"type": "Rig", "aimNode": "/Body/Head", "target": "/Target"}],
             "children": [{"name": "Head", "position": [0, 1.6, 0]}]},
            {"name": "Target", "position": [5, 1.6, 0]}]})");
    }
    float Angle() {
        const engine::Transform& head = Find("/Body/Head").transform();
        return engine::Vec::Angle(head.forward(), Find("/Target").transform().position() - head.position());
    }
};

TEST_P(RigTest, TheWeightBlendsTheNodesOwnRotationWithTheLookAtTheTarget) {
    Get<engine::Rig>("/Body").weight = GetParam().weight;
    Step(3);  // again and again from the node's own rotation: no drift
    EXPECT_NEAR(Angle(), GetParam().angleToTarget, 0.05f);
}
INSTANTIATE_TEST_SUITE_P(Weights, RigTest,
                         ::testing::Values(RigCase{0.0f, 120.0f}, RigCase{0.5f, 60.0f}, RigCase{1.0f, 0.0f},
                                           RigCase{1.7f, 0.0f}));

TEST_F(RigTest, TheNodeFollowsAMovingTargetAndLetsGoWhenTheRigIsOff) {
    Step();
    Find("/Target").transform().SetPosition({0.0f, 1.6f, -4.0f});  // now behind the body
    Step();
    EXPECT_NEAR(Angle(), 0.0f, 0.05f);
    Get<engine::Rig>("/Body").weight = 0.0f;
    Step();
    EXPECT_NEAR(engine::Vec::Angle(Find("/Body/Head").transform().forward(), Find("/Body").transform().forward()), 0.0f,
                0.05f);
}

}  // namespace
}  // namespace courier::test
