/*
 * Checks the arithmetic that turns anchors, pivots and sizes into screen rectangles, and the
 * canvas scale behind it. The first test loads a scene and compares rectangles in pixels; the
 * second computes scale factors on a Canvas that belongs to no scene. Both depend on the static
 * engine::Screen size, which the second test changes for its own duration.
 */
#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

using engine::Rect;

// Sets the static screen size for one scope and puts the old size back in the destructor, which
// also runs when a test returns early. Without that, later tests would lay out on the wrong
// screen. It must be a named variable: a temporary would restore the size at once.
struct ScreenSize {
    ScreenSize(int w, int h) : w_(engine::Screen::width), h_(engine::Screen::height) {
        engine::Screen::width = w;
        engine::Screen::height = h;
    }
    ~ScreenSize() {
        engine::Screen::width = w_;
        engine::Screen::height = h_;
    }
    int w_, h_;
};

class LayoutTest : public SceneFixture {};

TEST_F(LayoutTest, RectanglesFollowAnchorsPivotAndTheCanvasScale) {
    // 960 x 540 reference units on a 1920 x 1080 screen: 2 pixels per unit.
    LoadScene(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [960, 540]}],
      "children": [
        {"name": "Centred", "components": [{"type": "RectTransform", "anchoredPosition": [10, 20], "sizeDelta": [100, 50]}]},
        {"name": "Stretched", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                              "sizeDelta": [-20, -20]}]},
        {"name": "Corner", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                                           "pivot": [0, 0], "anchoredPosition": [100, 200], "sizeDelta": [50, 50]}]},
        {"name": "LeftHalf", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 1],
                                             "sizeDelta": [0, 0]}],
         "children": [{"name": "TopRight", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
                                                           "pivot": [1, 1], "sizeDelta": [40, 40]}]}]}]}]})");
    struct Case {
        const char* path;
        Rect pixels;
    };
    // Centred: the canvas middle (480, 270) plus (10, 20) is (490, 290) units, or (980, 580)
    // pixels; less half of 200 x 100 that gives (880, 530). Stretched: -20 on both axes leaves 940
    // x 520 units, inset by 10 units or 20 pixels. TopRight: its parent's corner is at (960, 1080)
    // pixels and its pivot is its own corner, so it starts 80 lower on both axes.
    const Case cases[] = {
        {"/Canvas", {{0, 0}, {960, 540}}},  // the canvas itself, in its units
        {"/Canvas/Centred", {{880, 530}, {200, 100}}},
        {"/Canvas/Stretched", {{20, 20}, {1880, 1040}}},
        {"/Canvas/Corner", {{200, 400}, {100, 100}}},
        {"/Canvas/LeftHalf/TopRight", {{880, 1000}, {80, 80}}},
    };
    for (const Case& c : cases) {
        const engine::RectTransform* r = Find(c.path).FindComponent<engine::RectTransform>();
        // The canvas object has no RectTransform in this scene, so its row is compared with area()
        // instead.
        const Rect got = r ? r->rect() : Get<engine::Canvas>(c.path).area();
        EXPECT_EQ(got.min, c.pixels.min) << c.path;
        EXPECT_EQ(got.size, c.pixels.size) << c.path;
    }
    // A touch at a screen pixel, in the corner element's own units from its pivot.
    EXPECT_EQ(Get<engine::RectTransform>("/Canvas/Corner").ScreenToLocal({300, 500}), glm::vec2(50, 50));
}

TEST_F(LayoutTest, TheScaleBlendsWidthAndHeightRatios) {
    ScreenSize screen(1000, 1000);
    struct Case {
        engine::Canvas::ScaleMode mode;
        float match;
        float scale;
    };
    // At match 0.5 the ratios 1 and 2 blend to their geometric mean, the square root of 2, and not
    // to the average 1.5.
    const Case cases[] = {
        {engine::Canvas::ScaleMode::ScaleWithScreenSize, 0.0f, 1.0f},      // width 1000 / 1000
        {engine::Canvas::ScaleMode::ScaleWithScreenSize, 1.0f, 2.0f},      // height 1000 / 500
        {engine::Canvas::ScaleMode::ScaleWithScreenSize, 0.5f, 1.41421354f},
        {engine::Canvas::ScaleMode::ConstantPixelSize, 0.5f, 1.7f},
    };
    engine::Canvas canvas;
    canvas.referenceResolution = {1000, 500};
    // Set for all the rows, though it shows up just in the ConstantPixelSize one, where match has
    // no effect.
    canvas.constantScale = 1.7f;
    for (const Case& c : cases) {
        canvas.scaleMode = c.mode;
        canvas.matchWidthOrHeight = c.match;
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), c.scale) << c.match;
    }
}

}  // namespace
}  // namespace courier::test
