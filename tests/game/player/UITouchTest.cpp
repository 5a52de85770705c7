// The touch marker as level 1 carries it.
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

// Loads the content scene named 1 and steps a frame before each case, then feeds touches in
// through the input queue, so the cases check what the scene itself does with a finger.
class UITouchTest : public SceneFixture {
protected:
    void SetUp() override {
        LoadContentScene("1");
        Step();
    }
    // Queues one touch event and steps one frame, so two phases never share a frame.
    void Touch(int finger, glm::vec2 at, engine::TouchPhase phase) {
        engine::InputEvent e;
        e.kind = engine::InputEvent::Kind::Touch;
        e.device = engine::InputDevice::Touchscreen;
        e.phase = phase;
        e.code = finger;
        e.value = at;
        // Ended and Canceled both count as released, so only the phase tells a lift from a
        // cancelled touch.
        e.pressed = phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved;
        engine::InputSystem::Current()->Queue(e);
        Step();
    }
    engine::GameObject& Marker() { return Find("/HUD/TouchMarker/Marker"); }
    glm::vec2 Anchored() { return Get<engine::RectTransform>("/HUD/TouchMarker/Marker").anchoredPosition; }
    // Where the marker is drawn, in screen pixels.
    glm::vec2 Drawn() { return Get<engine::RectTransform>("/HUD/TouchMarker/Marker").rect().center(); }
};

TEST_F(UITouchTest, TheMarkerAppearsUnderTheFirstFingerAndGoesWhenItLifts) {
    EXPECT_FALSE(Marker().activeSelf());
    Touch(0, {170, 340}, engine::TouchPhase::Began);
    EXPECT_TRUE(Marker().activeSelf());
    // Anchored positions are screen pixels divided by 1.7 here: 170 / 1.7 = 100 and 340 / 1.7 =
    // 200. Drawn() gives the pixels back.
    EXPECT_EQ(Anchored(), glm::vec2(100, 200));
    EXPECT_NEAR(Drawn().x, 170.0f, 1e-3f);
    EXPECT_NEAR(Drawn().y, 340.0f, 1e-3f);
    EXPECT_EQ(CountLog("(100.00, 200.00, 0.00)"), 1);

    // Moving and a second finger leave it where the first touch began.
    Touch(0, {400, 500}, engine::TouchPhase::Moved);
    Touch(1, {1500, 800}, engine::TouchPhase::Began);
    Touch(1, {1600, 900}, engine::TouchPhase::Moved);
    EXPECT_EQ(Anchored(), glm::vec2(100, 200));
    // The log follows the finger while the marker stays put: 400 / 1.7 = 235.29 and 500 / 1.7 =
    // 294.12. Three touches were sent since finger 0 moved there, its own move included, hence
    // three frames.
    EXPECT_EQ(CountLogContaining("(235.29, 294.12, 0.00)", engine::LogLevel::Info), 3) << "the first finger, every frame";
    Touch(1, {1600, 900}, engine::TouchPhase::Ended);
    EXPECT_TRUE(Marker().activeSelf()) << "the second finger lifting does not hide it";

    Touch(0, {400, 500}, engine::TouchPhase::Ended);
    EXPECT_FALSE(Marker().activeSelf());
    // Earlier frames logged positions, which the search for an opening bracket would also count.
    ClearLog();
    Step(3);
    EXPECT_EQ(CountLogContaining("(", engine::LogLevel::Info), 0) << "no touch, no position";
}

TEST_F(UITouchTest, ACancelledTouchLeavesTheMarkerUntilALaterFirstTouchEnds) {
    Touch(0, {170, 340}, engine::TouchPhase::Began);
    Touch(0, {170, 340}, engine::TouchPhase::Canceled);
    Step(3);
    EXPECT_TRUE(Marker().activeSelf());
    Touch(0, {340, 170}, engine::TouchPhase::Began);
    EXPECT_EQ(Anchored(), glm::vec2(200, 100));
    Touch(0, {340, 170}, engine::TouchPhase::Ended);
    EXPECT_FALSE(Marker().activeSelf());
}

}  // namespace
}  // namespace courier::test
