// The levels have no way off the world: a player who runs to any edge stays on the ground.
#include <cmath>

#include "game/player/MovekitInputs.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

class LevelBoundsTest : public SceneFixture {};

TEST_F(LevelBoundsTest, RunningToEveryEdgeEndsAgainstAWallOnTheGround) {
    struct Case {
        const char* edge;
        glm::vec3 from;
        glm::vec2 move;  // camera-relative; the camera looks along +z
    } cases[] = {
        {"east, through the opening to the tower", {0, 0, 0}, {1, 0}},
        {"south, down the corridor", {0, 0, -2}, {0, -1}},
        {"north, past the delivery", {0, 0, 120}, {0, 1}},
        {"north-east", {10, 0, 130}, {1, 1}},
        {"south-east", {10, 0, -10}, {1, -1}},
    };
    for (const auto& c : cases) {
        LoadContentScene("1");
        auto& player = Find("/Player");
        player.transform().SetPosition(c.from);
        Step(5);
        auto& inputs = Get<Movekit::MovekitInputs>("/Player");
        inputs.move = c.move;
        inputs.sprint = true;
        float lowest = player.transform().position().y;
        for (int i = 0; i < 36 * 12; ++i) {
            Step();
            lowest = std::min(lowest, player.transform().position().y);
        }
        EXPECT_GT(lowest, -0.5f) << c.edge;
        const glm::vec3 end = player.transform().position();
        EXPECT_LT(std::abs(end.x), 20.0f) << c.edge;
        EXPECT_GT(end.z, -20.0f) << c.edge;
        EXPECT_LT(end.z, 140.0f) << c.edge;
    }
}

}  // namespace
}  // namespace courier::test

namespace courier::test {
namespace {

// Every level: sprinting from the start in any of eight directions ends on the ground.
TEST_F(LevelBoundsTest, NoLevelLetsARunFromTheStartLeadOffTheWorld) {
    for (const char* level : {"1", "2", "3"}) {
        for (int k = 0; k < 8; ++k) {
            LoadContentScene(level);
            Step(5);
            auto& player = Find("/Player");
            auto& inputs = Get<Movekit::MovekitInputs>("/Player");
            const float a = static_cast<float>(k) * 0.25f * 3.14159265f;
            inputs.move = {std::sin(a), std::cos(a)};
            inputs.sprint = true;
            float lowest = player.transform().position().y;
            for (int i = 0; i < 36 * 15; ++i) {
                Step();
                lowest = std::min(lowest, player.transform().position().y);
            }
            EXPECT_GT(lowest, -0.5f) << "level " << level << ", direction " << k * 45;
        }
    }
}

}  // namespace
}  // namespace courier::test
