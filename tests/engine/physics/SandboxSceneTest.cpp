// The physics sandbox scene of the content runs headless: its walker climbs the step,
// crosses the zone, slides along the angled wall and ends against the north wall; the
// crate lands; nothing is logged.
#include <algorithm>

#include "PhysicsProbes.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

class SandboxSceneTest : public SceneFixture {};

TEST_F(SandboxSceneTest, TheWalkerCrossesTheSandboxAndEndsAgainstTheWalls) {
    Reports().clear();
    LoadContentScene("sandbox-physics");
    Find("/Zone").AddComponent<ContactLog>().label = "zone";
    float highest = 0.0f;
    int slidBack = 0;  // frames in which x fell: only the angled wall turns the walk toward -x
    float lastX = 0.0f;
    for (int i = 0; i < 200; ++i) {
        Step();
        const glm::vec3 w = Find("/Walker").transform().position();
        highest = std::max(highest, w.y);
        if (w.x < lastX - 1e-3f) ++slidBack;
        lastX = w.x;
    }
    const glm::vec3 walker = Find("/Walker").transform().position();
    EXPECT_NEAR(highest, 0.25f + 0.08f, 0.01f) << "climbed the step";
    EXPECT_GT(slidBack, 20) << "slid along the angled wall";
    EXPECT_NEAR(walker.z, 8.5f - 0.4f - 0.08f, 0.01f) << "ends against the north wall";
    EXPECT_NEAR(walker.y, 0.08f, 0.01f);
    EXPECT_NEAR(Find("/Crate").transform().position().y, 0.5f, 0.02f) << "the crate landed";
    std::vector<std::string> zone;
    for (const auto& line : ReportLines())
        if (line.find(" stay ") == std::string::npos) zone.push_back(line);
    EXPECT_EQ(zone, (std::vector<std::string>{"zone enter Walker", "zone exit Walker"}));
    EXPECT_TRUE(log().empty());
}

}  // namespace
}  // namespace courier::test
