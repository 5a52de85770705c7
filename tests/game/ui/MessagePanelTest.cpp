// The message panel and the button sounds on a small scene of their own.
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/ShareTextScript.h"
#include "game/ui/UISoundscripc.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

// The tests call the handlers of ShareTextScript and UISoundscripc on a scene written out here,
// and watch the panel, its text and two audio sources while frames pass. The panel starts hidden;
// a press shows it at once, and a countdown in scaled game time hides it again. creditsLine gives
// the text that Credits must show. Both sources use the same clip and differ only as objects, so a
// test tells the sounds apart by which source is playing; playOnAwake is off so that neither plays
// before a press.
constexpr const char* kScene = R"({"objects": [
  {"name": "Panel", "active": false, "children": [{"name": "Text", "components": [{"type": "TextLabel"}]}]},
  {"name": "Messages", "components": [{"type": "ShareTextScript", "shareText": "/Panel/Text", "storyModeCanvas": "/Panel",
    "creditsLine": "Made by us"}]},
  {"name": "Confirm", "components": [{"type": "AudioSource", "clip": "assets/sounds/UiReject.json", "playOnAwake": false}]},
  {"name": "Refuse", "components": [{"type": "AudioSource", "clip": "assets/sounds/UiReject.json", "playOnAwake": false}]},
  {"name": "Sounds", "components": [{"type": "UISoundscripc", "btnSelectAudio": "/Confirm", "btnRejectAudio": "/Refuse"}]},
  {"name": "Markers", "components": [{"type": "SetactiveFlowers"}, {"type": "SetSelectForLeveCompletButton"},
    {"type": "UiNavigationScript"}]}]})";

class MessagePanelTest : public SceneFixture {
protected:
    void SetUp() override {
        LoadScene(kScene);
        Step();
    }
    // The time scale is global, so a test that fails while time is stopped would otherwise hand
    // the stopped clock to the next one.
    void TearDown() override { engine::Time::timeScale = 1.0f; }
    ShareTextScript& Messages() { return Get<ShareTextScript>("/Messages"); }
    bool Shown() { return Find("/Panel").activeSelf(); }
    std::string Text() { return Get<engine::TextLabel>("/Panel/Text").text(); }
    // Frames of kFrame until the panel hides, at most `limit`.
    int FramesUntilHidden(int limit = 400) {
        // Counting moves the game on, so the result is the time left from the moment of the call.
        // It is 0 for a panel already hidden, and equals the limit if the panel never hides.
        int n = 0;
        while (Shown() && n < limit) {
            Step();
            ++n;
        }
        return n;
    }
};

TEST_F(MessagePanelTest, EachButtonShowsItsTextAndThePanelHidesThreeSecondsLater) {
    const struct {
        void (ShareTextScript::*press)();
        const char* text;
    } cases[] = {
        {&ShareTextScript::StoryModeBtn, "<color=#B5F1CC><b>coming soon</b></color>."},
        {&ShareTextScript::ShopModeBtn, "<color=#B5F1CC><b>coming soon</b></color>."},
        {&ShareTextScript::LevelBtn,
         "<color=#B5F1CC><b>coming soon. Kindly wait for the updates. Thanks For Supporting The Game By Playing "
         "it.</b></color>."},
        {&ShareTextScript::LevelBtnNextweek, "<color=#B5F1CC><b>coming Next Week.</b></color>."},
        {&ShareTextScript::Credits, "Made by us"},
    };
    // The cases share one scene. Counting until the panel hides also readies the next case, which
    // then starts from a hidden panel with a fresh countdown: 3 s are 108 frames, and 107 to 109
    // pass.
    for (const auto& c : cases) {
        (Messages().*c.press)();
        EXPECT_TRUE(Shown());
        EXPECT_EQ(Text(), c.text);
        EXPECT_NEAR(FramesUntilHidden() * kFrame, 3.0f, 1.5f * kFrame) << c.text;
    }
}

TEST_F(MessagePanelTest, ALaterPressReplacesTheTextButKeepsTheCountdown) {
    Messages().StoryModeBtn();
    // About 72 frames go by, which leaves about 36 of the 108. A press that restarted the
    // countdown would leave 108 again and miss the 1 s expected below.
    Step(static_cast<int>(2.0f / kFrame));
    Messages().Credits();
    EXPECT_EQ(Text(), "Made by us");
    EXPECT_NEAR(FramesUntilHidden() * kFrame, 1.0f, 2 * kFrame) << "hidden 3 s after the first press";
}

TEST_F(MessagePanelTest, TheCountdownStandsStillWhileTimeIsStopped) {
    Messages().LevelBtn();
    engine::Time::timeScale = 0.0f;
    // 200 frames would be more than 5 s of running time, well past the 3 s. Afterwards the full 3
    // s must still be left.
    Step(200);
    EXPECT_TRUE(Shown());
    engine::Time::timeScale = 1.0f;
    EXPECT_NEAR(FramesUntilHidden() * kFrame, 3.0f, 1.5f * kFrame);
}

TEST_F(MessagePanelTest, AConfirmingPressRestartsItsSoundAndARefusedPressPlaysTheOther) {
    auto& sounds = Get<UISoundscripc>("/Sounds");
    auto& confirm = Get<engine::AudioSource>("/Confirm");
    sounds.PlayBtnAudio();
    // The sound has to be past its start, or a restart could not be told from a sound that simply
    // goes on.
    Step(2);
    EXPECT_TRUE(confirm.isPlaying());
    const float into = confirm.time();
    EXPECT_GT(into, 0.0f);
    sounds.PlayBtnAudio();
    // No frame runs between the press and this check, so the restart must happen inside the call
    // itself.
    EXPECT_LT(confirm.time(), into) << "from its start again";
    EXPECT_FALSE(Get<engine::AudioSource>("/Refuse").isPlaying());
    sounds.PlayRejectBtnAudio();
    EXPECT_TRUE(Get<engine::AudioSource>("/Refuse").isPlaying());
}

}  // namespace
}  // namespace courier::test
