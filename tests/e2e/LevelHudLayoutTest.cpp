// The levels' HUD stays readable on every supported screen shape, 4:3 to 21:9 (and the
// squarer 800 x 720 window): every element on screen, none over another.
#include "engine/core/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

class LevelHudLayoutTest : public SceneFixture {
protected:
    // The screen size is static and outlives the test. Without this, later tests in the same
    // process would run at the last size tried, 2560 x 1080.
    void TearDown() override {
        engine::Screen::width = 1920;
        engine::Screen::height = 1080;
    }
};

// Two boxes overlap only if they do so on both axes. The comparisons are strict, so shared edges
// are allowed: x from 0 to 100 beside x from 100 to 200 is no overlap.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

TEST_F(LevelHudLayoutTest, EveryElementIsOnScreenAndApartFromTheOthersAtEveryAspect) {
    for (const char* level : {"1", "2", "3"}) {
        LoadContentScene(level);
        Step();
        // Names of objects directly under /HUD. An element added to the HUD is checked only once
        // it is listed here.
        const char* elements[] = {"TimerText", "TaskText", "SensitivityText", "SenseUp", "SenseDown", "ControlSchemeText",
                                  "Joystick", "JumpButton", "SprintButton", "AimButton", "ShootButton", "InteractButton"};
        const glm::ivec2 sizes[] = {{800, 720}, {1024, 768}, {1280, 720}, {1920, 1080}, {2340, 1080}, {2560, 1080}};
        for (const glm::ivec2 size : sizes) {
            // No frame is stepped between the new size and the rect() calls, so the check relies
            // on rect() working from the current Screen values.
            engine::Screen::width = size.x;
            engine::Screen::height = size.y;
            const std::string at = "level " + std::string(level) + " at " + std::to_string(size.x) + "x" + std::to_string(size.y);
            for (size_t i = 0; i < std::size(elements); ++i) {
                const engine::Rect a = Get<engine::RectTransform>(std::string("/HUD/") + elements[i]).rect();
                EXPECT_TRUE(a.min.x >= 0 && a.min.y >= 0 && a.max().x <= size.x && a.max().y <= size.y)
                    << elements[i] << " leaves the screen at " << at;
                // Starting at i + 1 takes each pair once and never compares an element with
                // itself: 12 elements make 66 pairs for each size.
                for (size_t k = i + 1; k < std::size(elements); ++k) {
                    const engine::Rect b = Get<engine::RectTransform>(std::string("/HUD/") + elements[k]).rect();
                    EXPECT_FALSE(Overlap(a, b)) << elements[i] << " over " << elements[k] << " at " << at;
                }
            }
        }
    }
}

// The result screen names what each number is, and button labels sit in the middle of their boxes.
TEST_F(LevelHudLayoutTest, ResultValuesHaveCaptionsAndButtonLabelsAreCentred) {
    LoadContentScene("1");
    // Turned on directly instead of by playing a delivery, since only the layout matters here.
    Find("/LevelCompleteCanvas").SetActive(true);
    Step();
    // Each name leads to two objects: "Xp" gives XpCaption and XpText under the canvas.
    for (const char* value : {"TimeLeft", "Kills", "Xp", "Money"}) {
        const std::string root = std::string("/LevelCompleteCanvas/") + value;
        const auto& caption = Get<engine::TextLabel>(root + "Caption");
        EXPECT_FALSE(caption.text().empty()) << value;
        const engine::Rect c = Get<engine::RectTransform>(root + "Caption").rect();
        const engine::Rect v = Get<engine::RectTransform>(root + "Text").rect();
        EXPECT_LE(c.max().x, v.min.x) << value << ": the caption stands left of the number";
        // Exact equality, so caption and number must share one centre height without any rounding
        // difference.
        EXPECT_EQ(c.center().y, v.center().y) << value;
    }
    // Checks the alignment setting of each button's Label child, not where the drawn text ends up.
    for (const char* button : {"/HUD/SenseUp", "/HUD/SenseDown", "/HUD/JumpButton", "/HUD/SprintButton", "/HUD/AimButton",
                               "/HUD/ShootButton", "/HUD/InteractButton", "/LevelCompleteCanvas/PlayAgainButton",
                               "/LevelCompleteCanvas/NextButton"})
        EXPECT_EQ(Get<engine::TextLabel>(std::string(button) + "/Label").alignment, engine::TextAlignment::Center) << button;
}

}  // namespace
}  // namespace courier::test
