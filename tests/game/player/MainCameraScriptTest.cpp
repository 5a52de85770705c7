/*
 * Places a camera on the z axis and checks that it moves along its own facing, at 5 units a
 * second, while it is more than 5 units from the tagged target. Each test builds its scene with
 * Load, steps it and reads the position through Cam.
 */
#include <string>

#include <glm/geometric.hpp>

#include "engine/math/Quat.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

class MainCameraScriptTest : public SceneFixture {
protected:
    // A camera at (0, 0, z) facing along `yaw`, and a target at the origin unless left out.
    void Load(float z, float yaw, bool withTarget = true) {
        // Closes the camera object but leaves the array open, so that the target can be appended
        // before the final "]}".
        std::string json = R"({"objects": [{"name": "Cam", "position": [0, 0, )" + std::to_string(z) +
                           R"(], "rotation": [0, )" + std::to_string(yaw) +
                           R"(, 0], "components": [{"type": "MainCameraScript"}]})";
        if (withTarget) json += R"(, {"name": "Target", "tag": "VistarigTarget"})";
        LoadScene(json + "]}");
    }
    glm::vec3 Cam() { return Find("/Cam").transform().position(); }
};

TEST_F(MainCameraScriptTest, MovesAlongItsFacingAtSpeedOnlyWhileFartherThanFiveUnits) {
    struct Case {
        float z;
        bool moves;
    };
    // Exactly 5 units counts as near enough. From -5.01 the camera still takes a full step of
    // 0.139 and ends at about -4.87, inside the limit.
    for (const Case c : {Case{-5.0f, false}, Case{-5.01f, true}, Case{-40.0f, true}, Case{-4.0f, false}}) {
        SCOPED_TRACE(c.z);
        Load(c.z, 0.0f);
        const glm::vec3 before = Cam();
        Step();
        EXPECT_NEAR(Cam().z - before.z, c.moves ? 5.0f * kFrame : 0.0f, 1e-5f);
        EXPECT_EQ(Cam().x, before.x);
    }
}

TEST_F(MainCameraScriptTest, ClosesInAndStopsWithinFiveUnits) {
    Load(-20.0f, 0.0f);
    Step(200);
    const float d = glm::length(Cam());
    EXPECT_LE(d, 5.0f);
    // The last step starts beyond 5 units, so the camera can overshoot by less than one frame's
    // travel.
    EXPECT_GT(d, 5.0f - 5.0f * kFrame);
}

TEST_F(MainCameraScriptTest, FacingAwayItDriftsOffWithoutStoppingOrTurning) {
    Load(-10.0f, 180.0f);
    Step(36);
    // Yaw 180 faces -z, so one second adds 5 units to the distance.
    EXPECT_NEAR(Cam().z, -15.0f, 0.01f);
    EXPECT_NEAR(engine::Quat::EulerAngles(Find("/Cam").transform().rotation()).y, 180.0f, 1e-3f);
}

TEST_F(MainCameraScriptTest, WithoutATaggedTargetItHoldsStillAndSaysSoOnce) {
    Load(-20.0f, 0.0f, false);
    Step(10);
    EXPECT_EQ(Cam(), glm::vec3(0, 0, -20.0f));
    EXPECT_EQ(CountLogContaining("no object is tagged \"VistarigTarget\"", engine::LogLevel::Warning), 1);
}

}  // namespace
}  // namespace courier::test
