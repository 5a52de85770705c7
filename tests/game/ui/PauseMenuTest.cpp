// The pause menu in level 1 as the game ships it.
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/mission/MainMission.h"
#include "game/player/MovekitInputs.h"
#include "game/ui/UiManagerScript.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

// Each test starts in the loaded level scene "1" after one frame and drives the pause menu by the
// Escape key, by the Pause flag of the player's inputs, by the buttons or by direct calls to
// UiManagerScript. Key and flag take effect in the next Step; calls and button presses are checked
// at once. Opening the menu sets the global time scale to 0, so TearDown puts it back to 1 for the
// next test. The inputs pointer belongs to the player found in SetUp and must not be used once the
// level has been loaded again.
class PauseMenuTest : public SceneFixture {
protected:
    void SetUp() override {
        LoadContentScene("1");
        Step();
        inputs = &Get<Movekit::MovekitInputs>("/Player");
    }
    void TearDown() override { engine::Time::timeScale = 1.0f; }

    // Escape goes down in the next frame and up in the one after.
    void Escape() {
        // The release matters as much as the press: without it the key would stay down and a
        // second Escape() would bring no new press. Frames still run while the time scale is 0, so
        // this also works with the menu open.
        engine().system<engine::InputSystem>()->QueueKey(engine::KeyCode::Escape, true);
        Step();
        engine().system<engine::InputSystem>()->QueueKey(engine::KeyCode::Escape, false);
        Step();
    }
    bool Paused() { return Find("/PauseMenu").activeSelf(); }
    engine::GameObject* Selected() { return engine::EventSystem::Current()->currentSelectedGameObject(); }
    UiManagerScript& Ui() { return Get<UiManagerScript>("/LevelFlow/UiManager"); }
    // The two places must be visited in this order, with a few frames at each for the mission to
    // notice the player. A failed ASSERT_TRUE leaves only this helper; the calling test goes on.
    void Deliver() {
        Find("/Player").transform().SetPosition({0, 0, 44});
        Step(5);
        Find("/Player").transform().SetPosition({0, 0, 68});
        Step(5);
        ASSERT_TRUE(Get<MainMission>("/Player").IsDelivered());
    }

    Movekit::MovekitInputs* inputs = nullptr;
};

TEST_F(PauseMenuTest, EscapeOpensThePauseMenuWithTimeStoppedAndEscapeAgainCloses) {
    EXPECT_FALSE(Paused()) << "closed when the level starts";
    Escape();
    EXPECT_TRUE(Paused());
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(Selected(), &Find("/PauseMenu/ResumeButton"));
    Escape();
    EXPECT_FALSE(Paused());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(PauseMenuTest, ThePauseInputAndEscapeInOneFrameAreOnePress) {
    // Both requests wait for the same frame. Taken as two presses they would open the menu and
    // close it again, and Paused() would be false.
    inputs->Pause = true;
    engine().system<engine::InputSystem>()->QueueKey(engine::KeyCode::Escape, true);
    Step();
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(inputs->Pause) << "the pause input is used up";
    // The pause input alone closes it; the resume button does the same.
    inputs->Pause = true;
    // Escape is still held, as no release was queued; holding it must not keep the menu open or
    // open it again.
    Step();
    EXPECT_FALSE(Paused());
    Ui().PauseTheGame();
    Get<engine::Button>("/PauseMenu/ResumeButton").Press();
    EXPECT_FALSE(Paused());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(PauseMenuTest, AfterTheDeliveryPauseDoesNothingButUseUpTheInput) {
    Deliver();
    // The scale after a delivery is read rather than assumed to be 1; what counts is that the
    // pause input does not change it.
    const float scale = engine::Time::timeScale;
    inputs->Pause = true;
    Step();
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(inputs->Pause);
    EXPECT_EQ(engine::Time::timeScale, scale);
    Escape();
    EXPECT_FALSE(Paused());
}

TEST_F(PauseMenuTest, TheLoadingScreenFromTheOpenMenuRunsTimeAndClosesTheMenu) {
    Escape();
    // Called with time stopped by the open menu. The loading screen has to start time again, and
    // does so within the call, as no Step follows.
    Ui().ActivateLodingScreen();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_TRUE(Find("/LoadingScreen").activeSelf());
    EXPECT_FALSE(Paused());
}

TEST_F(PauseMenuTest, EachPanelButtonShowsItsPanelOnlyAndThePanelsStayAsTheyWere) {
    const char* panels[] = {"/PauseMenu/GraphicsPanel", "/PauseMenu/VolumePanel", "/PauseMenu/SensitivityPanel",
                            "/PauseMenu/GameplayPanel"};
    Escape();
    // Two panels are chosen in a row so that the second has to hide the first: only index 1, the
    // volume panel, may remain.
    Ui().GraphicMeans();
    Ui().VolumeMeans();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Find(panels[i]).activeSelf(), i == 1) << panels[i];
    // The first Escape closes the menu and the second opens it again; the panel chosen before must
    // still be the one that shows.
    Escape();
    Escape();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Find(panels[i]).activeSelf(), i == 1) << "reopened: " << panels[i];
    Get<engine::Button>("/PauseMenu/GameplayTab").Press();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Find(panels[i]).activeSelf(), i == 3) << panels[i];
}

TEST_F(PauseMenuTest, RestartAndMainMenuLeaveThroughTheLoadingScreen) {
    // The scene is named "1" before and after a restart, so the name cannot show that it was
    // loaded again. The reference turns null when the old player is destroyed, and that is what
    // the wait looks for.
    engine::Ref<engine::GameObject> oldPlayer = &Find("/Player");
    Escape();
    Get<engine::Button>("/PauseMenu/RestartButton").Press();
    EXPECT_TRUE(Find("/LoadingScreen").activeSelf());
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(StepUntil([&] { return !oldPlayer; }, 200)) << "level 1 starts again";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "1");
    // Gives the new level its first frame, as SetUp does, before a key is sent to it.
    Step();
    Escape();
    Get<engine::Button>("/PauseMenu/MenuButton").Press();
    // Here the name is enough, because it changes from "1" to "Menu".
    EXPECT_TRUE(StepUntil([&] { return engine::SceneManager::GetActiveScene().name() == "Menu"; }, 200));
}

}  // namespace
}  // namespace courier::test
