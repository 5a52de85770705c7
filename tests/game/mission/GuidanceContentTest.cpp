// The guidance as every level carries it: the minimap camera and its picture, the markers,
// the arrow, the tip and the tooltip box; and level 1's minimap as drawn.
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "game/mission/KeepInside.h"
#include "tests/engine/render/RenderFixture.h"

namespace courier::test {
namespace {

class GuidanceContentTest : public RenderFixture {};

TEST_F(GuidanceContentTest, EveryLevelCarriesTheMinimapTheMarkersTheArrowTheTipAndTheTooltip) {
    for (const char* level : {"1", "2", "3"}) {
        SCOPED_TRACE(std::string("level ") + level);
        LoadContentScene(level);
        Step(3);
        const engine::Camera& map = Get<engine::Camera>("/Player/MinimapCamera");
        const int minimapLayer = engine::LayerMask::NameToLayer("Minimap");
        EXPECT_TRUE(map.orthographic);
        ASSERT_TRUE(map.targetTexture);
        EXPECT_EQ(map.targetTexture.tryGet(), Get<engine::RawImage>("/GuidanceHUD/Minimap/Map").texture.tryGet());
        EXPECT_TRUE(map.cullingMask.Contains(minimapLayer));
        EXPECT_FALSE(map.cullingMask.Contains(engine::LayerMask::NameToLayer("Player"))) << "the marker stands for the player";
        EXPECT_FALSE(Get<engine::Camera>("/MainCamera").cullingMask.Contains(minimapLayer));
        for (const char* marked : {"/Player", "/Package", "/DeliveryZone"}) {
            const std::string path = std::string(marked) + "/MinimapMarker";
            const KeepInside& marker = Get<KeepInside>(path);
            EXPECT_EQ(Find(path).layer(), minimapLayer) << path;
            EXPECT_EQ(marker.MinimapCam.tryGet(), &map.gameObject()) << path;
            EXPECT_EQ(marker.MinimapSize, map.orthographicSize) << path << ": the square is the picture";
        }
        EXPECT_TRUE(Find("/GuidanceHUD/Minimap").activeInHierarchy());
        EXPECT_TRUE(Find("/ObjectiveIndicator/Arrow").activeInHierarchy());
        EXPECT_FALSE(Find("/GuidanceHUD/ToolTip").activeSelf()) << "up only with a hint";
        // The first starts show the tip; its close button closes it.
        ASSERT_TRUE(Find("/GuidanceHUD/TutorialTip").activeInHierarchy());
        Get<engine::Button>("/GuidanceHUD/TutorialTip/CloseButton").Press();
        EXPECT_FALSE(Find("/GuidanceHUD/TutorialTip").activeInHierarchy());
    }
}

// Stand-alone drones take their marker's camera from the level; spawned copies from the
// scene they are made in.
TEST_F(GuidanceContentTest, EveryLevelsDronesStandAloneAndSpawnedCarryAMarkerThatFollowsThem) {
    for (const char* level : {"1", "2", "3"}) {
        SCOPED_TRACE(std::string("level ") + level);
        LoadContentScene(level);
        ASSERT_TRUE(StepUntil([&] { return Find("/SpawnSite/SpawnZone").transform().childCount() == 2; }, 36 * 5));
        const engine::GameObject& map = Find("/Player/MinimapCamera");
        std::vector<engine::GameObject*> drones = {&Find("/Drones/StandDrone"), &Find("/Drones/ArmedStandDrone")};
        for (int i = 0; i < 2; ++i) drones.push_back(&Find("/SpawnSite/SpawnZone").transform().GetChild(i).gameObject());
        engine::Transform& player = Find("/Player").transform();
        const auto near = [](glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-3f; };
        engine::Time::timeScale = 0.0f;  // the drones hold still; the markers still follow
        for (engine::GameObject* drone : drones) {
            SCOPED_TRACE(drone->path());
            engine::Transform* placed = drone->transform().Find("MinimapMarker");  // the two copies share a path
            ASSERT_TRUE(placed && placed->gameObject().FindComponent<KeepInside>());
            const KeepInside& marker = *placed->gameObject().FindComponent<KeepInside>();
            EXPECT_EQ(marker.gameObject().layer(), engine::LayerMask::NameToLayer("Minimap"));
            EXPECT_EQ(marker.MinimapCam.tryGet(), &map);
            EXPECT_EQ(marker.MinimapSize, 20.0f);
            const float height = marker.transform().position().y;
            EXPECT_LT(height, Find("/Package/MinimapMarker").transform().position().y) << "the package's marker is drawn over it";
            // The player comes near and the drone moves a little: the marker is over the drone.
            const glm::vec3 at = drone->transform().position();
            player.SetPosition({at.x - 6, player.position().y, at.z + 9});
            drone->transform().SetPosition(at + glm::vec3(2, 0, -3));
            Step();
            EXPECT_PRED2(near, marker.transform().position(), glm::vec3(at.x + 2, height, at.z - 3));
            // The player walks far off to the east: the marker waits on the map's west edge.
            player.SetPosition({at.x + 60, player.position().y, at.z});
            Step();
            EXPECT_PRED2(near, marker.transform().position(), glm::vec3(map.transform().position().x - 20, height, at.z - 3));
        }
        engine::Time::timeScale = 1.0f;
    }
    EXPECT_EQ(CountLogContaining("MinimapCam", engine::LogLevel::Error), 0);
}

TEST_F(GuidanceContentTest, LevelOnesMapShowsThePlayerInTheMiddleThePackagePinnedToTheTopEdgeAndADroneNearBy) {
    COURIER_START_DRAWING();
    system().SetFrameSize(640, 360);
    LoadContentScene("1");
    Step(5);
    const engine::Picture frame = LastFrame();
    // The map's picture: 300 reference units at the top right, 40 in and 190 down, on a
    // 1920 x 1080 canvas drawn at a third of that; the picture is inset by 6.
    const float left = 640.0f - 340.0f / 3.0f, top = 190.0f / 3.0f, side = 288.0f / 3.0f;
    const int cx = static_cast<int>(left + 2.0f + side / 2.0f), cy = static_cast<int>(top + 2.0f + side / 2.0f);
    const Rgb player = At(frame, cx, cy);
    EXPECT_GT(player.b, 150) << player;
    EXPECT_GT(player.b, player.r + 60) << player;
    // The package lies 44 units ahead, beyond the 20 the map shows: on the top edge.
    const Rgb package = At(frame, cx, static_cast<int>(top + 2.0f + 2.0f));
    EXPECT_GT(package.r, 150) << package;
    EXPECT_LT(package.b, package.r - 80) << package;
    // Beside it, the ground.
    const Rgb ground = At(frame, cx - 30, static_cast<int>(top + 4.0f));
    EXPECT_LT(ground.r, 150) << ground;

    // Walked up to 8 units short of the armed drone (1.5 to the left): its red marker.
    const glm::vec3 drone = Find("/Drones/ArmedStandDrone").transform().position();
    engine::Transform& courier = Find("/Player").transform();
    courier.SetPosition({drone.x + 1.5f, courier.position().y, drone.z - 8.0f});
    Step(2);
    const float perUnit = side / 40.0f;
    const Rgb red = At(LastFrame(), cx - static_cast<int>(1.5f * perUnit), cy - static_cast<int>(8.0f * perUnit));
    EXPECT_GT(red.r, 120) << red;
    EXPECT_GT(red.r, red.g + 70) << red << ": red, not the package's orange";
    EXPECT_GT(red.r, red.b + 70) << red;
}

}  // namespace
}  // namespace courier::test
