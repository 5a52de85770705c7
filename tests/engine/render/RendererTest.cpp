// What the renderer draws, read from the pixels of the frame.
#include "RenderFixture.h"

#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/fx/Volume.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/RawImage.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"

namespace courier::test {
namespace {

// A camera at the origin looking along +z, a sun behind it, a blue sky, and `objects`.
std::string Scene(const std::string& objects, const std::string& cameraExtra = "") {
    // cameraExtra lands inside the Camera component, right after its type, so it must begin with a
    // comma. The comma before objects is added only when there are some, since JSON allows none
    // after the last element.
    return R"({"objects": [
        {"name": "Sky", "components": [{"type": "RenderEnvironment", "skyColor": "#0000FF"}]},
        {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera")" + cameraExtra + R"(}]},
        {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light"}]})" +
           (objects.empty() ? "" : ",\n" + objects) + "]}";
}

const char* const kRedBox =
    R"({"name": "Box", "position": [0, 0, 3], "components": [{"type": "MeshRenderer", "mesh": "Box", "color": "#FF0000"}]})";

class RendererTest : public RenderFixture {};

TEST_F(RendererTest, ARedBoxInFrontShowsRedAtTheCentreAndTheSkyAtACorner) {
    COURIER_START_DRAWING();
    LoadScene(Scene(kRedBox));
    Step();
    const engine::Picture frame = LastFrame();
    ASSERT_EQ(frame.width, kWidth);
    // The box is lit, so its colour is checked against bounds; the sky must be exactly the colour
    // given in the scene.
    const Rgb centre = At(frame, kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.r, 200) << centre;
    EXPECT_LT(centre.g, 30) << centre;
    EXPECT_LT(centre.b, 30) << centre;
    // Two opposite corners, one pixel in from the edge, show that the sky reaches across the
    // frame.
    for (auto [x, y] : {std::pair{1, 1}, {kWidth - 2, kHeight - 2}}) {
        const Rgb corner = At(frame, x, y);
        EXPECT_EQ(corner.r, 0) << corner;
        EXPECT_EQ(corner.g, 0) << corner;
        EXPECT_EQ(corner.b, 255) << corner;
    }
}

TEST_F(RendererTest, EveryQualityLevelDrawsTheWholeFrame) {
    COURIER_START_DRAWING();
    LoadScene(Scene(kRedBox));
    // The level changes while the scene stays loaded, so the renderer has to take up a new scale,
    // shadow setting and sample count between two frames.
    for (int level = 0; level < engine::QualitySettings::levelCount(); ++level) {
        engine::QualitySettings::SetQualityLevel(level);
        Step();
        const engine::Picture frame = LastFrame();
        EXPECT_GT(At(frame, kWidth / 2, kHeight / 2).r, 200) << "level " << level;
        // This corner tells whether a scaled picture was stretched to the frame. At a render scale
        // of 0.5 the scene is 80 by 60 pixels, which left unstretched would not reach x = 158.
        EXPECT_EQ(At(frame, kWidth - 2, 1).b, 255) << "level " << level;
    }
}

TEST_F(RendererTest, AnObjectOnALayerOutsideTheCullingMaskIsNotDrawn) {
    COURIER_START_DRAWING();
    // The wall is on a layer that the mask does include and stands one unit behind the box, so a
    // skipped box shows as green and not as an empty frame.
    LoadScene(Scene(R"({"name": "Box", "layer": "Enemy", "position": [0, 0, 3],
                        "components": [{"type": "MeshRenderer", "color": "#FF0000"}]},
                       {"name": "Wall", "layer": "Ground", "position": [0, 0, 4], "scale": [20, 20, 1],
                        "components": [{"type": "MeshRenderer", "color": "#00FF00"}]})",
                    R"(, "cullingMask": ["Default", "Ground"])"));
    Step();
    const Rgb centre = At(LastFrame(), kWidth / 2, kHeight / 2);
    EXPECT_LT(centre.r, 30) << centre;  // the box is skipped, the wall behind it shows
    EXPECT_GT(centre.g, 200) << centre;
    // The mask is changed on the live camera and must count from the next frame, without loading
    // the scene again.
    Find("/Camera").FindComponent<engine::Camera>()->cullingMask = engine::LayerMask::Everything();
    Step();
    EXPECT_GT(At(LastFrame(), kWidth / 2, kHeight / 2).r, 200);
}

TEST_F(RendererTest, AVolumesTintChangesThePictureByItsWeight) {
    COURIER_START_DRAWING();
    LoadScene(Scene(std::string(kRedBox) + R"(,
        {"name": "Flash", "components": [{"type": "Volume", "tint": [0.5, 0.5, 0.5, 1]}]})"));
    auto& volume = Get<engine::Volume>("/Flash");
    volume.weight = 0.0f;
    Step();
    // The red at weight 0 is the measure for the rest, so the lighting need not be known here.
    // With a red of 240, weight 0.5 should give 240 * 0.75 = 180 and weight 1 should give 120.
    const int red = At(LastFrame(), kWidth / 2, kHeight / 2).r;
    // With a dark start the products below would be near 0 and the comparisons would say little,
    // so the test ends here in that case.
    ASSERT_GT(red, 200);
    // The tint halves the colour at full weight: weight w leaves 1 - w / 2 of it.
    for (float weight : {0.5f, 1.0f}) {
        volume.weight = weight;
        Step();
        EXPECT_NEAR(At(LastFrame(), kWidth / 2, kHeight / 2).r, red * (1.0f - weight / 2), 2) << "weight " << weight;
    }
    volume.weight = 1.0f;
    // A white tint changes nothing, which leaves the saturation as the one effect under test.
    volume.tint = glm::vec4(1.0f);
    volume.saturation = -1.0f;  // grey
    Step();
    const Rgb grey = At(LastFrame(), kWidth / 2, kHeight / 2);
    EXPECT_NEAR(grey.r, grey.g, 2) << grey;
    EXPECT_NEAR(grey.g, grey.b, 2) << grey;
}

TEST_F(RendererTest, ShadowsFallOnlyAtLevelsThatHaveThem) {
    COURIER_START_DRAWING();
    // Looking straight down at a white floor (screen top = +z), a box 3 units above it and
    // the sun slanting toward +z: the shadow lies 1.7 units toward +z of the box's foot.
    LoadScene(R"({"objects": [
        {"name": "Camera", "tag": "MainCamera", "position": [0, 10, 0], "rotation": [90, 0, 0],
         "components": [{"type": "Camera"}]},
        {"name": "Sun", "rotation": [60, 0, 0], "components": [{"type": "Light", "shadowStrength": 1}]},
        {"name": "Floor", "components": [{"type": "MeshRenderer", "mesh": "Plane"}]},
        {"name": "Box", "position": [0, 3, 0], "components": [{"type": "MeshRenderer"}]}]})");
    // 1.73 units at 10 units' distance under a 60 degree view: 18 pixels off the centre.
    const int shadowY = kHeight / 2 - 18, litY = kHeight / 2 + 18;
    // The sum of the three channels runs from 0 to 765. It is read at two points equally far above
    // and below the centre, so without a shadow the white floor should be about equally bright at
    // both.
    auto brightness = [&](const engine::Picture& frame, int y) {
        const Rgb c = At(frame, kWidth / 2, y);
        return c.r + c.g + c.b;
    };
    for (int level = 0; level < engine::QualitySettings::levelCount(); ++level) {
        engine::QualitySettings::SetQualityLevel(level);
        Step();
        const engine::Picture frame = LastFrame();
        const int shaded = brightness(frame, shadowY), lit = brightness(frame, litY);
        // The expectation follows the settings in force, so the test needs no list of which levels
        // have shadows.
        if (engine::QualitySettings::renderPipeline().shadows)
            EXPECT_LT(shaded, lit - 200) << "level " << level;
        else
            EXPECT_NEAR(shaded, lit, 6) << "level " << level;
    }
}

TEST_F(RendererTest, ACameraWithARenderTextureDrawsIntoItAndARawImageShowsIt) {
    COURIER_START_DRAWING();
    // The main camera sees only the sky; a second camera draws the box into a texture that
    // a raw image shows in the bottom-left quarter of the screen.
    LoadScene(Scene(R"({"name": "Box", "layer": "Enemy", "position": [0, 0, 3],
                        "components": [{"type": "MeshRenderer", "color": "#FF0000"}]},
                       {"name": "MapCamera", "components": [{"type": "Camera", "cullingMask": ["Enemy"]}]},
                       {"name": "HUD", "components": [{"type": "Canvas", "scaleMode": "ConstantPixelSize"}],
                        "children": [{"name": "Map", "components": [
                            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 0.5], "sizeDelta": [0, 0]},
                            {"type": "RawImage"}]}]})",
                    R"(, "cullingMask": ["Default"])"));
    // 64 by 48 has the 4:3 shape of the 80 by 60 pixel quarter it is shown in, so the picture is
    // enlarged by 1.25 both ways and its centre stays in the centre.
    engine::RenderTexture texture(64, 48);
    Get<engine::Camera>("/MapCamera").targetTexture = engine::Ref<engine::RenderTexture>(&texture);
    Get<engine::RawImage>("/HUD/Map").texture = engine::Ref<engine::RenderTexture>(&texture);
    // One step has to be enough: the map camera must have drawn into the texture before the raw
    // image is drawn in the same frame.
    Step();
    const engine::Picture frame = LastFrame();
    EXPECT_EQ(At(frame, kWidth / 2, kHeight / 2).b, 255);                // the main camera: sky
    // Rows count from the top, so the centre of the bottom-left quarter is at (40, 90).
    const Rgb map = At(frame, kWidth / 4, kHeight * 3 / 4);               // the map's centre
    EXPECT_GT(map.r, 200) << map;
    EXPECT_LT(map.b, 30) << map;
    // (10, 70) is still inside the map, which covers x 0 to 79 and y 60 to 119, but away from the
    // box.
    EXPECT_EQ(At(frame, kWidth / 4 - 30, kHeight * 3 / 4 - 20).b, 255);  // the map's sky
}

TEST_F(RendererTest, ImagesFillAndTextDrawsOnTopInHierarchyOrder) {
    COURIER_START_DRAWING();
    LoadScene(R"({"objects": [
        {"name": "HUD", "components": [{"type": "Canvas", "scaleMode": "ConstantPixelSize"}], "children": [
            {"name": "Bar", "components": [
                {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 40]},
                {"type": "Image", "color": "#00FF00", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.25}]},
            {"name": "Panel", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 60]},
                {"type": "Image", "color": "#FFFFFF"}],
             "children": [{"name": "Label", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                {"type": "TextLabel", "text": "<b>WW</b>", "fontSize": 40, "color": "#000000", "alignment": "Center"}]}]}]}]})");
    Step();
    const engine::Picture frame = LastFrame();
    // At constant pixel size a canvas unit is a pixel: the bar is 160 wide and 40 high at the top,
    // and a fill of 0.25 ends at x = 40. So x = 10 is filled and x = 150 is not, both in the bar's
    // middle row.
    EXPECT_GT(At(frame, 10, 20).g, 200);              // the bar's filled quarter
    EXPECT_LT(At(frame, kWidth - 10, 20).g, 30);      // the empty rest: black, no camera
    int dark = 0, light = 0;                          // the panel: white with black letters
    // The panel is the bottom 60 rows, 9600 pixels in all.
    for (int y = kHeight - 60; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Rgb c = At(frame, x, y);
            // The smoothed edges of the letters are neither dark nor light and are left out of
            // both counts.
            if (c.r < 60 && c.g < 60 && c.b < 60) ++dark;
            else if (c.r > 200 && c.g > 200 && c.b > 200) ++light;
        }
    // Low limits, which do not tie the test to the exact shapes of the letters. Both counts
    // together show that the label was drawn over its parent panel and did not cover it.
    EXPECT_GT(dark, 300);
    EXPECT_GT(light, 3000);
    EXPECT_GT(At(frame, 2, kHeight - 30).r, 200);  // the label is centred: none at the edge
}

TEST_F(RendererTest, ALabelOutsideACanvasIsTextInTheWorldWhereItsObjectIs) {
    COURIER_START_DRAWING();
    // A yellow word centred 5 units ahead, 1.6 units tall (font size 16).
    LoadScene(Scene(R"({"name": "Bubble", "position": [0, 0, 5], "components": [
        {"type": "TextLabel", "text": "<b>HI</b>", "fontSize": 16, "color": "#FFFF00", "alignment": "Center"}]})"));
    // Counts the yellow pixels in the columns from x0 up to but not including x1, over the full
    // height. It reads the last frame drawn, so a Step must come between a change to the scene and
    // a call.
    auto yellow = [&](int x0, int x1) {
        const engine::Picture frame = LastFrame();
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgb c = At(frame, x, y);
                if (c.r > 200 && c.g > 200 && c.b < 60) ++n;
            }
        return n;
    };
    Step();
    EXPECT_GT(yellow(kWidth / 2 - 15, kWidth / 2 + 15), 100);  // around the centre
    EXPECT_EQ(yellow(0, kWidth / 4), 0);                        // and not beside it
    // At the same distance behind the camera the word must vanish, not show up mirrored.
    Find("/Bubble").transform().SetPosition({0, 0, -5});        // behind the camera
    Step();
    EXPECT_EQ(yellow(0, kWidth), 0);
}

TEST_F(RendererTest, WindowEventsReachInputAndAClosedWindowEndsTheGame) {
    COURIER_START_DRAWING();
    LoadScene(Scene(""));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_SPACE;
    // The event carries the id of the game's own window, as a real key press in it would.
    key.key.windowID = SDL_GetWindowID(system().window()->sdlWindow());
    SDL_PushEvent(&key);
    // SDL keeps pushed events in a queue; this step takes the key out, and GetKeyDown must still
    // report it once the step is over.
    Step();
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Space));
    // Checked before the quit event is pushed, so that the later true can come only from that
    // event.
    EXPECT_FALSE(engine::Application::quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Step();
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_TRUE(system().window()->closeRequested());
}

// Built on SceneFixture and not on RenderFixture: loading faulty components needs no GL context,
// so these cases are not skipped where none opens.
class RenderContentTest : public SceneFixture {};

TEST_F(RenderContentTest, RenderComponentMistakesAreLoadErrorsWithTheirPlace) {
    struct Case {
        const char* component;
        const char* expected;
    };
    for (const Case& c : std::vector<Case>{
             {R"({"type": "MeshRenderer", "mesh": "Cube"})",
              "/Thing/MeshRenderer.mesh: unknown value \"Cube\" (one of: Box, Sphere, Capsule, Cylinder, Plane)"},
             {R"({"type": "MeshRenderer", "mesh": 9})", "/Thing/MeshRenderer.mesh: unknown value 9 (one of: Box, Sphere, Capsule, Cylinder, Plane)"},
             {R"({"type": "RenderEnvironment", "fog": true, "fogStartDistance": 50, "fogEndDistance": 10})",
              "fogEndDistance: must be beyond fogStartDistance"},
         }) {
        // The log is emptied for each case, so the count of 1 below belongs to this component
        // alone.
        ClearLog();
        // The component is put into an object named "Thing", which is where the "/Thing/" in the
        // expected places comes from. The load must fail as a whole, not just log the mistake.
        EXPECT_FALSE(engine().LoadSceneFromText(
            std::string(R"({"objects": [{"name": "Thing", "components": [)") + c.component + "]}]}", "bad"));
        EXPECT_EQ(CountLogContaining(c.expected, engine::LogLevel::Error), 1) << c.component << "\n"
                                                                               << ::testing::PrintToString(LogTexts(engine::LogLevel::Error));
    }
}

}  // namespace
}  // namespace courier::test
