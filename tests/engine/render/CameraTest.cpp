/*
 * Checks how a camera turns screen points into world rays and back, which camera counts as the
 * main one, and which render texture sizes content may ask for. A screen point is measured in
 * pixels from the bottom left, either of the screen or of the camera's target texture, and the
 * camera's viewport, field of view and pose turn it into a ray. The screen size is static state
 * that the tests set before they ask for a ray, and the fixture puts it back afterwards.
 */
#include <cmath>

#include <glm/geometric.hpp>

#include "TempContent.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

using engine::Camera;

class CameraTest : public SceneFixture {
protected:
    // Screen is shared by everything in the test program, so a size left behind here would change
    // the aspect and pixel sizes seen by later tests.
    void TearDown() override {
        engine::Screen::width = 1920;
        engine::Screen::height = 1080;
    }
};

float AngleDegrees(glm::vec3 a, glm::vec3 b) {
    // Rounding can bring the dot product of two nearly equal unit vectors slightly above 1, where
    // acos gives NaN, so it is capped first. Neither vector may have zero length, as it couldn't
    // be normalized.
    return std::acos(std::fmin(1.0f, glm::dot(glm::normalize(a), glm::normalize(b)))) * 57.29578f;
}

TEST_F(CameraTest, TheScreenCentreRayRunsAlongTheCameraForward) {
    struct Case {
        int width, height;
        glm::vec3 euler;
        float fov;
    };
    const Case cases[] = {
        {1920, 1080, {0, 0, 0}, 60},
        {1281, 721, {20, 135, 0}, 40},   // odd sizes: integer halves sit half a pixel off centre
        {800, 1280, {-10, -70, 5}, 75},
    };
    for (const Case& c : cases) {
        engine::Screen::width = c.width;
        engine::Screen::height = c.height;
        // The scene is loaded anew for each case, so the camera has to be fetched again after it.
        LoadScene(R"({"objects": [{"name": "Cam", "tag": "MainCamera", "position": [1, 2, 3],
                      "components": [{"type": "Camera"}]}]})");
        Camera& cam = Get<Camera>("/Cam");
        cam.fieldOfView = c.fov;
        cam.transform().SetRotation(engine::Quat::Euler(c.euler));
        // Asserted because main() is dereferenced a few lines below.
        ASSERT_EQ(Camera::main().tryGet(), &cam);

        // The halves are integer divisions on purpose: 1281 x 721 gives (640, 360), while the true
        // centre is (640.5, 360.5).
        const glm::vec3 centre(static_cast<float>(c.width / 2), static_cast<float>(c.height / 2), 0.0f);
        const engine::Ray ray = Camera::main()->ScreenPointToRay(centre);
        // At most half a pixel off in x and in y.
        const float halfPixel = c.fov / static_cast<float>(c.height) * 0.5f * 1.4143f + 1e-3f;
        EXPECT_LE(AngleDegrees(ray.direction, cam.transform().forward()), halfPixel) << c.width << "x" << c.height;
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // The offset is projected on the forward axis because the near plane is a depth. Away from
        // the centre, the straight distance to the ray's origin would be longer than that.
        EXPECT_NEAR(glm::dot(ray.origin - cam.transform().position(), cam.transform().forward()), cam.nearClipPlane, 1e-4f)
            << "the ray starts on the near plane";

        // A point along the ray maps back to the same screen point.
        const glm::vec3 back = cam.WorldToScreenPoint(ray.GetPoint(25.0f));
        EXPECT_NEAR(back.x, centre.x, 1e-2f);
        EXPECT_NEAR(back.y, centre.y, 1e-2f);
        // z is the depth in front of the camera, so a point 25 along a ray that runs almost
        // straight ahead has to come back with about that depth.
        EXPECT_GT(back.z, 25.0f * 0.99f);
    }
}

TEST_F(CameraTest, ScreenPointsRunFromTheBottomLeftAcrossTheViewport) {
    engine::Screen::width = 1000;
    engine::Screen::height = 500;
    LoadScene(R"({"objects": [{"name": "Cam", "tag": "MainCamera",
                  "components": [{"type": "Camera", "fieldOfView": 90, "rect": [0.5, 0, 0.5, 1]}]}]})");
    Camera& cam = Get<Camera>("/Cam");
    // The rect takes the right half of the screen, 0.5 * 1000 = 500 pixels wide, and its full
    // height of 500.
    EXPECT_EQ(cam.pixelWidth(), 500);
    EXPECT_EQ(cam.pixelHeight(), 500);
    // The viewport's top-right corner: 45 degrees up and right of forward with a square view.
    const engine::Ray corner = cam.ScreenPointToRay({1000, 500, 0});
    // With 90 degrees in a square view, the edges lie as far to the side as ahead, since tan 45 is
    // 1. At the corner x, y and z are therefore equal.
    EXPECT_NEAR(corner.direction.x, corner.direction.z, 1e-5f);
    EXPECT_NEAR(corner.direction.y, corner.direction.z, 1e-5f);
    // Equal components alone would also hold for the opposite direction or for a zero vector.
    EXPECT_GT(corner.direction.x, 0.0f);
    // A point in front and to the left lands left of the viewport's centre (x 750).
    EXPECT_LT(cam.WorldToScreenPoint({-1, 0, 5}).x, 750.0f);
    EXPECT_LT(cam.WorldToScreenPoint({0, 0, -5}).z, 0.0f) << "behind the camera";
}

TEST_F(CameraTest, ACameraWithARenderTextureMeasuresTheTexture) {
    engine::RenderTexture minimap(256, 128);
    LoadScene(R"({"objects": [{"name": "Map", "components": [{"type": "Camera", "orthographic": true,
                  "orthographicSize": 20}]}]})");
    Camera& cam = Get<Camera>("/Map");
    cam.targetTexture = engine::Ref<engine::RenderTexture>(minimap);
    cam.transform().SetRotation(engine::Quat::Euler(90, 0, 0));  // looking straight down
    // The sizes have to come from the texture and no longer from Screen.
    EXPECT_EQ(cam.pixelWidth(), 256);
    EXPECT_EQ(cam.pixelHeight(), 128);
    // Orthographic rays are parallel; the top edge lies orthographicSize ahead on the ground.
    const engine::Ray top = cam.ScreenPointToRay({128, 128, 0});
    // The point is the middle of the top edge. With the camera pitched down by 90 degrees, the top
    // of the picture points along +z, so the shift of 20 shows in the ray's origin and not in its
    // direction.
    EXPECT_NEAR(top.direction.y, -1.0f, 1e-5f);
    EXPECT_NEAR(top.origin.z, 20.0f, 1e-4f);
    EXPECT_FALSE(Camera::main()) << "untagged cameras are not the main camera";
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneOnAnActiveTaggedObject) {
    // Each of the first three objects fails one condition: Off has its camera disabled, Hidden is
    // inactive and Other has no tag.
    LoadScene(R"({"objects": [
        {"name": "Off", "tag": "MainCamera", "components": [{"type": "Camera", "enabled": false}]},
        {"name": "Hidden", "tag": "MainCamera", "active": false, "components": [{"type": "Camera"}]},
        {"name": "Other", "components": [{"type": "Camera"}]},
        {"name": "Main", "tag": "MainCamera", "components": [{"type": "Camera"}]}]})");
    EXPECT_EQ(Camera::main().tryGet(), &Get<Camera>("/Main"));
    engine::Object::Destroy(Find("/Main"));
    // The frame lets the destruction take effect before the main camera is looked up again.
    Step();
    EXPECT_FALSE(Camera::main());
    Get<Camera>("/Off").SetEnabled(true);
    // No Step comes before this check: enabling the camera has to count at once.
    EXPECT_EQ(Camera::main().tryGet(), &Get<Camera>("/Off"));
}

TEST_F(CameraTest, ARenderTextureOfContentNeedsASensibleSize) {
    TempContent content("rt");
    content.Write("assets/Good.json", R"({"type": "RenderTexture", "width": 256, "height": 256})");
    content.Write("assets/Wide.json", R"({"type": "RenderTexture", "width": 9000, "height": 256})");
    content.Write("assets/NoHeight.json", R"({"type": "RenderTexture", "width": 256})");
    // Started only after the files are written, with the temporary directory as its content.
    StartEngine(content.dir());
    // One list collects the errors of all three loads. Good.json adds none, so entry 0 belongs to
    // Wide.json and entry 1 to NoHeight.json.
    engine::LoadErrors errors;
    EXPECT_NE(engine().content().LoadAsset("assets/Good.json", errors), nullptr);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(engine().content().LoadAsset("assets/Wide.json", errors), nullptr);
    EXPECT_EQ(engine().content().LoadAsset("assets/NoHeight.json", errors), nullptr);
    // Guards the two indexed reads that follow.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "assets/Wide.json: /RenderTexture.width: must be 1 to 4096 pixels");
    // Only the file, the type and the word height are checked here, so the rest of the message may
    // be reworded freely.
    EXPECT_NE(errors[1].find("assets/NoHeight.json: /RenderTexture"), std::string::npos) << errors[1];
    EXPECT_NE(errors[1].find("height"), std::string::npos) << errors[1];
}

}  // namespace
}  // namespace courier::test
