#include <glm/geometric.hpp>

#include "engine/content/Content.h"
#include "engine/core/Object.h"
#include "engine/math/Quat.h"
#include "game/mission/KeepInside.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

bool Near(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) { return glm::length(a - b) < eps; }

// The map's camera above a player that stands in a turned yard; the player's heading is
// its own (local) yaw.
class MinimapCameraTest : public SceneFixture {
protected:
    void SetUp() override {
        LoadScene(R"({"objects": [
            {"name": "Yard", "rotation": [0, 90, 0], "children": [
                {"name": "Player", "children": [
                    {"name": "MinimapCamera", "position": [0, 30, 0],
                     "components": [{"type": "MinimapCamera", "playerObj": "/Yard/Player"}]}]}]}]})");
    }
};

TEST_F(MinimapCameraTest, LooksStraightDownWithTheTopOfTheMapTowardThePlayersHeading) {
    engine::Transform& player = Find("/Yard/Player").transform();
    const engine::Transform& cam = Find("/Yard/Player/MinimapCamera").transform();
    for (float yaw : {0.0f, 30.0f, 90.0f, 200.0f, -45.0f}) {
        SCOPED_TRACE(yaw);
        player.SetLocalEulerAngles({0, yaw, 0});
        Step();
        EXPECT_TRUE(Near(cam.forward(), {0, -1, 0}));
        // The local yaw, not the world one (the yard adds 90).
        const glm::vec3 heading = engine::Quat::Euler(0, yaw, 0) * glm::vec3(0, 0, 1);
        EXPECT_TRUE(Near(cam.up(), heading)) << cam.up().x << ", " << cam.up().z;
        EXPECT_TRUE(Near(cam.right(), glm::normalize(glm::cross(glm::vec3(0, 1, 0), heading))));
        EXPECT_TRUE(Near(cam.position(), player.TransformPoint({0, 30, 0}))) << "it does not move it";
    }
}

// Markers on things around a minimap camera at (100, 30, -50) that shows 20 units each way.
class KeepInsideTest : public SceneFixture {
protected:
    void SetUp() override {
        LoadScene(R"({"objects": [
            {"name": "Cam", "position": [100, 30, -50]},
            {"name": "Thing", "children": [
                {"name": "Marker", "position": [0, 10, 0],
                 "components": [{"type": "KeepInside", "MinimapCam": "/Cam", "MinimapSize": 20}]}]}]})");
    }
};

TEST_F(KeepInsideTest, AMarkerFollowsItsThingAcrossTheGroundAtItsOwnHeightAndStaysOnTheSquaresEdge) {
    struct Case {
        glm::vec3 thing;
        glm::vec3 marker;  // world position
    } cases[] = {
        {{105, 0, -45}, {105, 10, -45}},   // inside
        {{120, 0, -70}, {120, 10, -70}},   // exactly on the border: stays
        {{150, 0, 10}, {120, 10, -30}},    // beyond a corner: the corner
        {{60, 0, -52}, {80, 10, -52}},     // beyond the west edge
        {{100, 7, -100}, {100, 17, -70}},  // a raised thing: the marker's own height above it
    };
    engine::Transform& thing = Find("/Thing").transform();
    const engine::Transform& marker = Find("/Thing/Marker").transform();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thing.x);
        thing.SetPosition(c.thing);
        Step();
        EXPECT_TRUE(Near(marker.position(), c.marker)) << marker.position().x << ", " << marker.position().y << ", "
                                                        << marker.position().z;
        EXPECT_EQ(marker.localPosition().y, 10.0f) << "the height set for it in content";
    }
}

TEST_F(KeepInsideTest, AMarkerWithoutAParentIsRefusedAtTheStart) {
    LoadScene(R"({"objects": [{"name": "Cam"},
        {"name": "Marker", "components": [{"type": "KeepInside", "MinimapCam": "/Cam"}]}]})");
    Step(3);
    EXPECT_EQ(CountLogContaining("must be the child of what it marks", engine::LogLevel::Error), 1);
    EXPECT_EQ(CountLogContaining("exception", engine::LogLevel::Error), 0);
}

TEST_F(KeepInsideTest, ADroneCopiedIntoASceneWithoutTheMapsCameraHasItsMarkerOff) {
    LoadScene(R"({"objects": [{"name": "Player", "tag": "Player", "position": [0, 0, -30]}]})");
    engine::LoadErrors errors;
    engine::GameObject* drone = engine().content().LoadTemplate("prefabs/Drone.json", errors);
    ASSERT_NE(drone, nullptr);
    ClearLog();
    engine::GameObject& copy = engine::Object::Instantiate(*drone, {0, 2, 0}, glm::quat(1, 0, 0, 0));
    Step(5);
    EXPECT_EQ(CountLogContaining("no minimap camera in this scene", engine::LogLevel::Error), 1);
    // The missing camera is told once when the copy is made and once by the marker, then never again.
    EXPECT_EQ(CountLogContaining("/MinimapMarker/", engine::LogLevel::Error), 2);
    EXPECT_FALSE(copy.transform().Find("MinimapMarker")->gameObject().FindComponent<KeepInside>()->enabled());
}

}  // namespace
}  // namespace courier::test
