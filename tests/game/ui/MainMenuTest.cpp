// The main menu scene as the game ships it, over a record file and preferences the test
// writes first.
#include <fstream>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextLabel.h"
#include "engine/storage/PlayerRecordLayout.h"
#include "game/progress/SaveSystem.h"
#include "game/ui/MenuUiManager.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

// Every test loads the content scene "Menu" through Open, which also runs one frame, and then
// reads what a player would see: active objects, label texts, the selected object, plus log lines
// and stored preferences. A record or preference written before Open shapes that first frame; one
// written while the scene is loaded is seen after the next Step. The handlers of MenuUiManager are
// called directly, so no pointer or key input is involved. Timing is counted in frames of kFrame,
// 1/36 s.
constexpr int kSlots = 6;  // level buttons in the menu

class MainMenuTest : public SceneFixture {
protected:
    // Replaces the whole record file, so a later call leaves nothing of an earlier one. Stars and
    // xp go to index 0, which the menu shows on level 1; the other levels keep the defaults of
    // PlayerFile. engine() comes before the path is asked for.
    void WriteRecord(int levelNumber, float xp = 0.0f, int money = 0, int stars1 = 0, float xp1 = 0.0f) {
        engine();
        PlayerFile file;
        file.levelNumber = levelNumber;
        file.playerXp = xp;
        file.playerMoney = money;
        file.stars[0] = stars1;
        file.xp[0] = xp1;
        std::ofstream(SaveSystem::RecordPath(), std::ios::binary | std::ios::trunc) << file.Build();
    }
    // May be called again within a test: it loads the scene afresh over whatever is on disk by
    // then, which is how the tests play a later start.
    void Open() {
        LoadContentScene("Menu");
        Step();
    }
    // Reads the object's own flag and ignores its parents. That is why level slots can be checked
    // while "/LevelCanvas", which holds them, is still closed.
    bool Shown(const std::string& path) { return Find(path).activeSelf(); }
    std::string Text(const std::string& path) { return Get<engine::TextLabel>(path).text(); }
    engine::GameObject* Selected() { return engine::EventSystem::Current()->currentSelectedGameObject(); }
    MenuUiManager& Menu() { return Get<MenuUiManager>("/MenuUi"); }
    // Numbers start at 1: Slot("Locked", 3) gives "/LevelCanvas/Grid/Locked3".
    static std::string Slot(const char* kind, int n) { return std::string("/LevelCanvas/Grid/") + kind + std::to_string(n); }
};

TEST_F(MainMenuTest, TheRecordUnlocksEveryCompletedLevelAndTheNext) {
    // The number unlocked is levelNumber + 1, held at kSlots: 3 gives 4, while 11 would give 12
    // and stays at 6. The rows 11 and 12 stand on either side of the point where the night shift
    // opens.
    struct Case {
        int levelNumber;
        int unlocked;  // buttons shown from the first
        bool extra;
    } cases[] = {{0, 1, false}, {3, 4, false}, {11, kSlots, false}, {12, kSlots, true}};
    for (const Case& c : cases) {
        WriteRecord(c.levelNumber);
        // All rounds share one engine and its log, so it is emptied to count only the line of the
        // coming load.
        ClearLog();
        Open();
        EXPECT_EQ(CountLog("Level Number" + std::to_string(c.levelNumber)), 1);
        for (int n = 1; n <= kSlots; ++n) {
            // Each slot has a button and a locked twin, and exactly one of the two shows. With
            // record 3, Level1 to Level4 and Locked5 to Locked6 are active.
            EXPECT_EQ(Shown(Slot("Level", n)), n <= c.unlocked) << "level " << n << " with record " << c.levelNumber;
            EXPECT_EQ(Shown(Slot("Locked", n)), n > c.unlocked) << "level " << n << " with record " << c.levelNumber;
        }
        EXPECT_EQ(Shown("/StoryCanvas/NightShiftButton"), c.extra) << c.levelNumber;
        EXPECT_EQ(Shown("/StoryCanvas/NightShiftLocked"), !c.extra) << c.levelNumber;
    }
}

// No record is written here, so the menu starts without a file: it counts as level number 0, which
// unlocks the first slot alone.
TEST_F(MainMenuTest, ANewInstallationKeepsTheContentTextsAndLogsNoMissingSave) {
    Open();
    EXPECT_EQ(CountLog("Level Number0"), 1);
    EXPECT_EQ(CountLog("There are no save"), 0) << "the menu tests for the file first";
    EXPECT_EQ(Text("/MenuCanvas/MoneyText"), "0");
    EXPECT_TRUE(Shown(Slot("Level", 1)));
    EXPECT_FALSE(Shown(Slot("Level", 2)));
}

TEST_F(MainMenuTest, TheFirstStartStoresQualityOneAndALaterStartAppliesWhatIsStored) {
    engine();
    Open();
    EXPECT_EQ(engine::Prefs::GetInt("GraphicsSave"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("GSSC"), 2);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(engine::QualitySettings::renderPipeline().renderScale, 0.75f) << "entry 1 of qualityLevel";
    EXPECT_EQ(CountLog("1"), 1);

    // Only GraphicsSave changes and GSSC stays stored. If the second Open took this for a first
    // start, it would write 1 again and the checks for 0 below would fail.
    engine::Prefs::SetInt("GraphicsSave", 0);
    ClearLog();
    Open();
    EXPECT_EQ(engine::Prefs::GetInt("GraphicsSave"), 0) << "nothing is written once the marker is there";
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(engine::QualitySettings::renderPipeline().renderScale, 0.5f);
    EXPECT_EQ(CountLog("0"), 1);
}

TEST_F(MainMenuTest, QualityButtonsStoreAndCloseAndTheQualityButtonToggles) {
    Open();
    EXPECT_FALSE(Shown("/QualityCanvas"));
    Menu().QualityCanvas();
    EXPECT_TRUE(Shown("/QualityCanvas"));
    Menu().QualityCanvas();
    EXPECT_FALSE(Shown("/QualityCanvas")) << "pressed twice: as it was";
    // Opened once more on purpose: only from an open canvas can the check below show that choosing
    // a quality closes it.
    Menu().QualityCanvas();
    Menu().HighLevel1();
    EXPECT_EQ(engine::Prefs::GetInt("GraphicsSave"), 3);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
    EXPECT_TRUE(engine::QualitySettings::renderPipeline().shadows);
    EXPECT_FALSE(Shown("/QualityCanvas"));
    EXPECT_EQ(engine::Prefs::GetInt("GSSC"), 2);
}

TEST_F(MainMenuTest, ALevelButtonShowsItsBestStarsAndXp) {
    WriteRecord(1, 125.0f, 300, 3, 125.0f);
    Open();
    Menu().LevelCanvasObj();
    // 60 frames are about 1.67 s, enough to pass the 1.5 s wait that LevelCanvasObj starts.
    Step(60);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(Shown(Slot("Level", 1) + "/Stars/Star" + std::to_string(k)), k <= 3) << "star " << k;
    EXPECT_EQ(Text(Slot("Level", 1) + "/XpText"), "Xp 125");
    EXPECT_EQ(Text(Slot("Level", 2) + "/XpText"), "Xp 0");
    EXPECT_EQ(Text("/MenuCanvas/MoneyText"), "300");
    EXPECT_EQ(Text("/MenuCanvas/XpText"), "125");
}

TEST_F(MainMenuTest, TheTotalsFollowTheRecordFileEveryFrame) {
    WriteRecord(1, 10.0f, 20);
    Open();
    EXPECT_EQ(Text("/MenuCanvas/MoneyText"), "20");
    // The scene is not loaded again, so the new texts can only come from the menu reading the file
    // during Step.
    WriteRecord(2, 185.5f, 362);
    Step();
    EXPECT_EQ(Text("/MenuCanvas/MoneyText"), "362");
    EXPECT_EQ(Text("/MenuCanvas/XpText"), "185.5");
    std::ofstream(SaveSystem::RecordPath(), std::ios::trunc);  // unreadable now
    Step();
    EXPECT_EQ(Text("/MenuCanvas/MoneyText"), "362") << "a read without a record leaves the text";
}

TEST_F(MainMenuTest, TheLevelCanvasOpensOneAndAHalfSecondsAfterPlayAndClosesBackToPlay) {
    Open();
    EXPECT_EQ(Selected(), &Find("/MenuCanvas/MainPanel/PlayButton"));
    Menu().LevelCanvasObj();
    EXPECT_EQ(Get<engine::Animator>("/MenuCharacter").GetBool("Play"), true) << "the character plays";
    // The wait should take 54 frames, 54 / 36 = 1.5 s, give or take one. The cap of 200 frames
    // ends the loop if the canvas never opens, and the check after it then fails.
    int frames = 0;
    while (!Shown("/LevelCanvas") && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, 1.5f, kFrame);
    EXPECT_EQ(Selected(), &Find(Slot("Level", 1)));
    Find("/MenuCanvas/MainPanel").SetActive(true);  // what the back button's binding does first
    Menu().LeveCanvasObjOff();
    EXPECT_FALSE(Shown("/LevelCanvas"));
    EXPECT_EQ(Selected(), &Find("/MenuCanvas/MainPanel/PlayButton"));
}

TEST_F(MainMenuTest, BothCanvasWaitsShareOneTimer) {
    Open();
    Menu().LevelCanvasObj();
    Step(27);  // 0.75 s
    Menu().StoryLevelCanvasObj();
    // Each wait takes the frame's time from the shared timer: the level canvas opens first.
    EXPECT_TRUE(StepUntil([&] { return Shown("/LevelCanvas"); }, 60));
    // StepUntil stops in the frame where the level canvas appears, so this shows that the two
    // canvases do not open in the same frame.
    EXPECT_FALSE(Shown("/StoryCanvas"));
    EXPECT_TRUE(StepUntil([&] { return Shown("/StoryCanvas"); }, 60));
    EXPECT_EQ(Selected(), &Find("/StoryCanvas/PrologueButton"));
}

TEST_F(MainMenuTest, TheMenuCharacterFacesTheCameraAndTimeRunsAgain) {
    engine();
    // The time scale is global and outlives a scene load; unless the menu sets it back, the game
    // would stand still there.
    engine::Time::timeScale = 0.0f;  // left from a finished level
    Open();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    const glm::vec3 cam = Find("/MainCamera").transform().position();
    const auto& character = Find("/MenuCharacter").transform();
    glm::vec3 toCam = cam - character.position();
    // The height difference is dropped because the character only turns about the vertical. A dot
    // product above 0.9999 then allows an error of less than one degree.
    toCam.y = 0.0f;
    const glm::vec3 forward = character.forward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f) << "it turns, it does not tilt";
    EXPECT_GT(glm::dot(glm::normalize(toCam), forward), 0.9999f);
}

}  // namespace
}  // namespace courier::test
