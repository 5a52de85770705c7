/*
 * Checks the hint box: which event shows which text, how the box fits that text, and how long it
 * stays up. Hints come either from real play, by a standing jump or an emptied magazine, or from
 * raising the player's events directly. Time is counted in frames of a fixed length, so the 3 s
 * display can be checked to within a frame or two.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/mission/GuidanceFixture.h"
#include "game/parkour/ParkourSystem.h"
#include "game/player/TppShooterController.h"

namespace courier::test {
namespace {

// A power of two is exact in binary, so 64 steps add up to exactly 1 s and 192 to 3 s with no
// rounding drift.
constexpr float kExact = 1.0f / 64.0f;
constexpr const char* kCantClimb =
    "press <color=#FFE9AE><b>Jump</b></color> button while <color=#FFE9AE><b>Moving forward</b></color> to climb up.";
constexpr const char* kNoAmmo = "<color=#FF1E00><b>No Ammo</b></color>. Wait for <color=#59CE8F><b>auto-reload</b></color>.";

const char* const kTooltipCanvas = R"([{
    "name": "Hints",
    "components": [{"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080]},
                   {"type": "RectTransform"}],
    "children": [{
        "name": "ToolTip",
        "components": [{"type": "RectTransform", "sizeDelta": [1400, 80]}, {"type": "ToolTipUi"}],
        "children": [
            {"name": "Background", "components": [{"type": "RectTransform", "sizeDelta": [100, 60]}, {"type": "Image"}]},
            {"name": "Text", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                            {"type": "TextLabel", "fontSize": 34, "alignment": "Center"}]}]}]}])";

class ToolTipUiTest : public GuidanceFixture {
protected:
    void SetUp() override {
        LoadYardWith(kTooltipCanvas, Order::AfterPlayer);
        // The box starts active in the scene, and this first frame lets it hide itself before a
        // test begins.
        Step(1, kExact);
    }
    bool BoxShown() { return Shown("/Hints/ToolTip"); }
    std::string Text() { return Get<engine::TextLabel>("/Hints/ToolTip/Text").text(); }
    glm::vec2 BoxSize() { return Get<engine::RectTransform>("/Hints/ToolTip/Background").sizeDelta; }
    glm::vec2 TextSize() { return Get<engine::TextLabel>("/Hints/ToolTip/Text").renderedSize(); }
    // Frames of kExact until the box hides, at most `limit`.
    int FramesUntilHidden(int limit) {
        // Counts from 1, so a box that hides in the first step gives 1. The -1 for a box that
        // never hides fails the lower bounds in the tests.
        for (int i = 1; i <= limit; ++i) {
            Step(1, kExact);
            if (!BoxShown()) return i;
        }
        return -1;
    }
    // Skips the conditions of play and sends only the event. The box reacts inside the call: a
    // test can read its text and size right after, with no step between.
    void RaiseCantClimb() {
        auto& parkour = Get<ParkourSystem>("/Player");
        parkour.OnCantClimbMessageSent.Raise(parkour, engine::EventArgs::Empty);
    }
    void RaiseNoAmmo() {
        auto& gun = Get<TppShooterController>("/Player");
        gun.OnNoAmmoMessageSent.Raise(gun, engine::EventArgs::Empty);
    }
};

TEST_F(ToolTipUiTest, AStandingJumpAtAnObstacleShowsHowToClimbInABoxSizedToTheTextForThreeSeconds) {
    EXPECT_FALSE(BoxShown()) << "hidden from the first frame";
    Place({0, 0, 19.5f});  // before the 1-unit box, standing
    inputs->jump = true;
    Step(1, kExact);
    inputs->jump = false;
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(Text(), kCantClimb);
    EXPECT_GT(TextSize().x, 0.0f);
    // The box is the rendered text plus 21 on each axis, so its size follows the text and not the
    // size set in the scene.
    EXPECT_EQ(BoxSize(), TextSize() + glm::vec2(21, 21));
    const int frames = FramesUntilHidden(400);
    EXPECT_GE(frames, 3 * 64 - 2);
    EXPECT_LE(frames, 3 * 64);
}

TEST_F(ToolTipUiTest, AnEmptyMagazineKeepsTheNoAmmoHintUpUntilABulletIsBack) {
    inputs->aim = inputs->shoot = true;
    auto& gun = Get<TppShooterController>("/Player");
    int emptyFrames = 0;
    gun.OnNoAmmoMessageSent.Add([&](const engine::Object&, const engine::EventArgs&) { ++emptyFrames; });
    // Up to 640 frames, or 10 s, of held fire to empty the magazine. The added handler tells the
    // test in which frame the event came.
    ASSERT_TRUE(StepUntil([&] { return emptyFrames > 0; }, 64 * 10, kExact));
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(Text(), kNoAmmo);
    EXPECT_EQ(BoxSize(), TextSize() + glm::vec2(21, 21));
    // Held empty past the box's 3 s: it is shown again in the frame its countdown ends.
    for (int i = 0; i < 5 * 64; ++i) {
        Step(1, kExact);
        ASSERT_TRUE(BoxShown()) << "frame " << i;
    }
    inputs->shoot = false;
    // With the trigger released the hint may last no longer than one full display. The check above
    // 0 rules out the -1 of a box that stayed up.
    const int frames = FramesUntilHidden(5 * 64);
    EXPECT_GT(frames, 0);
    EXPECT_LE(frames, 3 * 64);
}

TEST_F(ToolTipUiTest, ASecondHintReplacesTheTextAndResizesTheBoxWithoutExtendingItsTime) {
    RaiseNoAmmo();
    const glm::vec2 noAmmoBox = BoxSize();
    // Two of the 3 s are used up here, so about 64 frames must remain. A second hint that
    // restarted the countdown would give about 192.
    Step(2 * 64, kExact);
    RaiseCantClimb();
    EXPECT_EQ(Text(), kCantClimb);
    EXPECT_GT(BoxSize().x, noAmmoBox.x);
    EXPECT_EQ(BoxSize(), TextSize() + glm::vec2(21, 21));
    const int frames = FramesUntilHidden(400);
    EXPECT_GE(frames, 64 - 1);
    EXPECT_LE(frames, 64 + 1) << "hidden 1 s later, 3 s after the first hint";
    // The next hint gets its full 3 s again.
    RaiseCantClimb();
    EXPECT_GE(FramesUntilHidden(400), 3 * 64 - 1);
}

}  // namespace
}  // namespace courier::test
