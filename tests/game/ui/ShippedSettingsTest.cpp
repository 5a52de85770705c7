// The settings, prompts and messages as the game ships them: the pause panels of level 1
// and the main menu, pressed like a player would, kept from one run to the next.
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextLabel.h"
#include "game/player/MovekitInputs.h"
#include "game/ui/UiManagerScript.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

// These tests run on the game's own content, so object paths, button bindings and stored defaults
// are checked together. Renaming an object in a shipped scene breaks the paths used here.
class ShippedSettingsTest : public SceneFixture {
protected:
    // Tests end without resuming the paused level. The time scale is static, so it is set back
    // here for whichever test runs next.
    void TearDown() override { engine::Time::timeScale = 1.0f; }
    void Open(const char* scene) {
        LoadContentScene(scene);
        Step();
    }
    // Going through the button instead of calling the settings method also checks what the scene
    // has bound to it.
    void Press(const std::string& path) { Get<engine::Button>(path).Press(); }
    std::string Text(const std::string& path) { return Get<engine::TextLabel>(path).text(); }
    // Unlike activeSelf, this is false for an active object under a hidden parent, so a panel has
    // to be open before its buttons count as shown.
    bool Shown(const std::string& path) { return Find(path).activeInHierarchy(); }
    bool Playing(const std::string& path) { return Get<engine::AudioSource>(path).isPlaying(); }
    void Pause() {
        Get<UiManagerScript>("/LevelFlow/UiManager").PauseTheGame();
        Step();
    }
    // The paths end in a slash so that an object name can be appended. They are wrapped in
    // std::string at each use because two C strings cannot be joined with +.
    static constexpr const char* kVolume = "/PauseMenu/VolumePanel/";
    static constexpr const char* kGraphics = "/PauseMenu/GraphicsPanel/";
    static constexpr const char* kGameplay = "/PauseMenu/GameplayPanel/";
};

TEST_F(ShippedSettingsTest, ThePauseMenusVolumeAndGraphicsAreHeardSeenAndKeptForTheNextRun) {
    // The order matters: the menu stores its own default level first, and level 1 must still come
    // up at 3, the first-run value of the settings script.
    Open("Menu");  // the menu's own first run goes first, as a player's does
    Open("1");
    EXPECT_TRUE(Playing("/LevelFlow/Music")) << "the level has music";
    EXPECT_FLOAT_EQ(engine::SoundManager::musicVolume(), 0.3f) << "the stored volume applies as the level starts";
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3) << "the settings' own first-run level";
    Pause();
    Get<UiManagerScript>("/LevelFlow/UiManager").VolumeMeans();
    EXPECT_EQ(Text(std::string(kVolume) + "SoundValue"), "3");
    // From the first-run 0.3, two presses up give 0.5 and one press down gives 0.2, so the labels
    // read 5 and 2. Different results for the two scales show that neither button is bound to the
    // other one.
    Press(std::string(kVolume) + "SoundMore");
    Press(std::string(kVolume) + "SoundMore");
    Press(std::string(kVolume) + "MusicLess");
    EXPECT_EQ(Text(std::string(kVolume) + "SoundValue"), "5");
    EXPECT_EQ(Text(std::string(kVolume) + "MusicValue"), "2");
    EXPECT_FLOAT_EQ(engine::SoundManager::effectsVolume(), 0.5f);
    EXPECT_FLOAT_EQ(engine::SoundManager::musicVolume(), 0.20000002f);
    Step();
    EXPECT_TRUE(Playing("/LevelFlow/UiSounds/Confirm")) << "the buttons click";

    Get<UiManagerScript>("/LevelFlow/UiManager").GraphicMeans();
    Press(std::string(kGraphics) + "MediumButton");
    Step();
    EXPECT_EQ(Text(std::string(kGraphics) + "Indicator"), "Medium");
    EXPECT_EQ(engine::QualitySettings::renderPipeline(), engine::QualitySettings::levelSettings(2));
    EXPECT_TRUE(Shown("/QualityProps/Towers"));
    Press(std::string(kGraphics) + "VeryLowButton");
    Step();
    EXPECT_EQ(Text(std::string(kGraphics) + "Indicator"), "Very Low");
    EXPECT_FALSE(Shown("/QualityProps/Towers") || Shown("/QualityProps/Skyline") || Shown("/QualityProps/Lamps"));

    // The engine is started anew, so what the checks below find must have come through the stored
    // preferences and not from objects still in memory.
    StartEngine();  // the next run of the game
    Open("Menu");
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0) << "the menu applies the level chosen in the pause menu";
    Open("1");
    // The labels are read without pausing or opening the panel in this run: they have to be filled
    // in as the level starts.
    EXPECT_EQ(Text(std::string(kVolume) + "SoundValue"), "5");
    EXPECT_EQ(Text(std::string(kVolume) + "MusicValue"), "2");
    EXPECT_FLOAT_EQ(engine::SoundManager::effectsVolume(), 0.5f);
    EXPECT_EQ(Text(std::string(kGraphics) + "Indicator"), "Very Low");
    EXPECT_FALSE(Shown("/QualityProps/Skyline"));
}

TEST_F(ShippedSettingsTest, TheGameplayTogglesSwapAndSetTheInputsTheyName) {
    Open("1");
    Pause();
    Get<UiManagerScript>("/LevelFlow/UiManager").GameplayMeans();
    auto& inputs = Get<Movekit::MovekitInputs>("/Player");
    EXPECT_TRUE(Shown(std::string(kGameplay) + "UiButtonSprintOff"));
    EXPECT_FALSE(Shown(std::string(kGameplay) + "UiButtonSprintOn"));
    // The button's name gives the current state, not the action: pressing UiButtonSprintOff
    // switches sprint on and puts UiButtonSprintOn in its place.
    Press(std::string(kGameplay) + "UiButtonSprintOff");
    EXPECT_TRUE(Shown(std::string(kGameplay) + "UiButtonSprintOn") && Shown(std::string(kGameplay) + "SprintOnHint"));
    EXPECT_FALSE(Shown(std::string(kGameplay) + "UiButtonSprintOff") || Shown(std::string(kGameplay) + "SprintOffHint"));
    EXPECT_TRUE(inputs.sprint);
    // The pressed button hides itself, so the selection would otherwise rest on a hidden object
    // and keyboard or gamepad navigation would lose its place. The pointers are compared, so it
    // must be that very object.
    EXPECT_EQ(engine::EventSystem::Current()->currentSelectedGameObject(), &Find(std::string(kGameplay) + "UiButtonSprintOn"))
        << "the selection moves to the button that took its place";
    Press(std::string(kGameplay) + "UiButtonSprintOn");
    EXPECT_FALSE(inputs.sprint);
    EXPECT_TRUE(Shown(std::string(kGameplay) + "UiButtonSprintOff"));
    Press(std::string(kGameplay) + "UiButtonAimOff");
    EXPECT_TRUE(inputs.aim);
    EXPECT_TRUE(Shown(std::string(kGameplay) + "UiButtonAimOn"));
    EXPECT_FALSE(Shown(std::string(kGameplay) + "UiButtonAimOff"));
}

TEST_F(ShippedSettingsTest, TheMenuCarriesTheSoundPanelTheMessagesTheShareButtonAndTheRatePanel) {
    Open("Menu");
    EXPECT_FALSE(Shown("/RateCanvas")) << "not at the first start";
    EXPECT_EQ(engine::Prefs::GetInt("LogInCount"), 1);
    EXPECT_TRUE(Playing("/Music"));

    Press("/MenuCanvas/MainPanel/SoundButton");
    EXPECT_TRUE(Shown("/SoundCanvas"));
    Press("/SoundCanvas/Panel/MusicMore");
    EXPECT_EQ(Text("/SoundCanvas/Panel/MusicValue"), "4");
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("SaveMusic"), 0.4f);
    Press("/SoundCanvas/Panel/CloseButton");
    EXPECT_FALSE(Shown("/SoundCanvas"));

    Press("/MenuCanvas/MainPanel/CreditsButton");
    EXPECT_TRUE(Shown("/MessageCanvas"));
    EXPECT_NE(Text("/MessageCanvas/Panel/Text").find("Courier"), std::string::npos);
    // The locked tile lies under this canvas, which is switched on directly so that the test does
    // not depend on the Play button.
    Find("/LevelCanvas").SetActive(true);  // as the Play button opens it
    Press("/LevelCanvas/Grid/Locked4");
    Step();
    EXPECT_NE(Text("/MessageCanvas/Panel/Text").find("coming soon. Kindly wait"), std::string::npos);
    EXPECT_TRUE(Playing("/UiSounds/Refuse")) << "a locked tile refuses";
    // Nothing closes the message here; it has to vanish by itself within 120 steps.
    EXPECT_TRUE(StepUntil([&] { return !Shown("/MessageCanvas"); }, 120));

    ClearLog();
    Press("/MenuCanvas/MainPanel/ShareButton");
    EXPECT_EQ(CountLogContaining("OpenURL: https://play.google.com/store/apps/details?id=", engine::LogLevel::Info), 1);

    // Loading the menu again counts as another start even though the engine keeps running:
    // LogInCount goes from 1 to 2, and at 2 the rate panel appears.
    Open("Menu");  // the second start
    EXPECT_TRUE(Shown("/RateCanvas"));
    // Opening the panel moves the selection into it, and closing it must give the selection back
    // to the menu, or it would stay on a hidden button.
    EXPECT_EQ(engine::EventSystem::Current()->currentSelectedGameObject(), &Find("/RateCanvas/Panel/LaterButton"));
    Press("/RateCanvas/Panel/LaterButton");
    EXPECT_FALSE(Shown("/RateCanvas"));
    EXPECT_EQ(engine::EventSystem::Current()->currentSelectedGameObject(), &Find("/MenuCanvas/MainPanel/PlayButton"));
    EXPECT_EQ(engine::Prefs::GetInt("LogInCount"), 2);
}

}  // namespace
}  // namespace courier::test
