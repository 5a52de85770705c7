// The volume, graphics and toggle settings on a small scene of their own.
#include <cstring>

#include "engine/audio/SoundManager.h"
#include "engine/render/QualitySettings.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/QualitySettingsScript.h"
#include "game/ui/SettingsScript.h"
#include "game/ui/ToggleForSprint.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

// Both labels start as "?", so a number read from them proves that the script wrote it. The sound
// manager sits on the same object as the script, which is why its reference points back to
// /Settings.
constexpr const char* kVolumeScene = R"({"objects": [
  {"name": "Sfx", "components": [{"type": "TextLabel", "text": "?"}]},
  {"name": "Music", "components": [{"type": "TextLabel", "text": "?"}]},
  {"name": "Settings", "components": [{"type": "SoundManager"},
    {"type": "SettingsScript", "sfxText": "/Sfx", "musicText": "/Music", "soundManager": "/Settings"}]}]})";

// The position in qualityLevel is the level number: 0 is Very Low and 3 is High. Reordering the
// list would change what each button and each stored number selects.
constexpr const char* kQualityScene = R"({"objects": [
  {"name": "Indicator", "components": [{"type": "TextLabel", "text": "?"}]},
  {"name": "Low1"}, {"name": "Low2"}, {"name": "VeryLow"},
  {"name": "Settings", "components": [{"type": "QualitySettingsScript",
    "qualityLevel": ["assets/quality/VeryLow.json", "assets/quality/Low.json", "assets/quality/Medium.json", "assets/quality/High.json"],
    "lowLevelProp": "/Low1", "lowLevelProp2": "/Low2", "veryLowLevelProp": "/VeryLow", "quatlityIndicatorText": "/Indicator"}]}]})";

// The scene starts with both settings off: the Off buttons are visible and the On buttons hidden.
constexpr const char* kToggleScene = R"({"objects": [
  {"name": "SprintOn", "active": false}, {"name": "SprintOn1", "active": false},
  {"name": "SprintOff"}, {"name": "SprintOff1"}, {"name": "AimOn", "active": false}, {"name": "AimOff"},
  {"name": "Toggles", "components": [{"type": "ToggleForSprint", "uiButtonSprintOn": "/SprintOn", "uiButtonSprintOn1": "/SprintOn1",
    "uiButtonSprintOff": "/SprintOff", "uiButtonSprintOff1": "/SprintOff1", "uiButtonAimOn": "/AimOn", "uiButtonAimOff": "/AimOff"}]}]})";

// The bits are compared without tolerance, so 1.0000001f does not pass for 1.0f, and 0.0f differs
// from -0.0f. The volume tests need this because they pin the exact result of repeated float
// steps.
bool SameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Volume and Quality both look at /Settings, so each works only after the matching scene has been
// opened. Opening a scene again stands for the next start, since the stored preferences stay.
class SettingsTest : public SceneFixture {
protected:
    SettingsScript& Volume() { return Get<SettingsScript>("/Settings"); }
    QualitySettingsScript& Quality() { return Get<QualitySettingsScript>("/Settings"); }
    std::string Text(const char* path) { return Get<engine::TextLabel>(path).text(); }
    bool Shown(const char* path) { return Find(path).activeSelf(); }
    // The step after loading lets the scripts start, so stored values are applied and labels
    // written before a test looks.
    void OpenVolume() {
        LoadScene(kVolumeScene);
        Step();
    }
    void OpenQuality() {
        LoadScene(kQualityScene);
        Step();
    }
};

TEST(VolumeTextTest, TheStepsOfTheScaleShowAsWholeNumbers) {
    // The uneven values are what adding or subtracting 0.1f over and over really leaves. 0.35f
    // lies just under 0.35: times ten it is 3.5 when rounded to float, a half that goes to 4,
    // while in double it stays below 3.5 and would show 3.
    const struct {
        float volume;
        const char* text;
    } cases[] = {{1.4901161e-08f, "0"}, {0.10000002f, "1"}, {0.20000002f, "2"}, {0.3f, "3"},        {0.4f, "4"},
                 {0.5f, "5"},           {0.6f, "6"},        {0.70000005f, "7"}, {0.8000001f, "8"}, {0.9000001f, "9"},
                 {1.0000001f, "10"},    {0.25f, "2"},       {0.35f, "4"}};  // halves go to the even neighbour
    for (const auto& c : cases) EXPECT_EQ(VolumeText(c.volume), c.text) << c.volume;
}

TEST_F(SettingsTest, AFirstStartStoresTheDefaultsAndShowsThree) {
    OpenVolume();
    EXPECT_TRUE(SameFloat(engine::Prefs::GetFloat("SaveSound"), 0.3f));
    EXPECT_TRUE(SameFloat(engine::Prefs::GetFloat("SaveMusic"), 0.3f));
    EXPECT_EQ(engine::Prefs::GetInt("SoundMusicSaveCheck"), 1);
    EXPECT_EQ(Text("/Sfx"), "3");
    EXPECT_EQ(Text("/Music"), "3");
    EXPECT_TRUE(SameFloat(engine::SoundManager::effectsVolume(), 0.3f)) << "the sound manager hears it";
    EXPECT_TRUE(SameFloat(engine::SoundManager::musicVolume(), 0.3f));
}

TEST_F(SettingsTest, TheScaleEndsAtTenAndZeroWithTheValuesItReaches) {
    OpenVolume();
    // Seven steps of 0.1 lead from 0.3 to 1.0000001, slightly past 1. The top value is kept as
    // reached and not cut to 1.0f, and the exact comparison below depends on that.
    for (int i = 0; i < 7; ++i) Volume().SfxIncrease();
    EXPECT_EQ(Text("/Sfx"), "10");
    EXPECT_TRUE(SameFloat(engine::Prefs::GetFloat("SaveSound"), 1.0000001f)) << "stored at once";
    Volume().SfxIncrease();
    EXPECT_EQ(Text("/Sfx"), "10");
    EXPECT_TRUE(SameFloat(engine::SoundManager::effectsVolume(), 1.0000001f)) << "the eighth press changes nothing";

    // Ten steps down from 1.0000001 end at 1.4901161e-08, which shows as "0" but is not equal to
    // zero. Code that tests the stored volume for 0 would miss this bottom value.
    for (int i = 0; i < 10; ++i) Volume().SfxDecrease();
    EXPECT_EQ(Text("/Sfx"), "0");
    EXPECT_TRUE(SameFloat(engine::Prefs::GetFloat("SaveSound"), 1.4901161e-08f));
    Volume().SfxDecrease();
    EXPECT_TRUE(SameFloat(engine::SoundManager::effectsVolume(), 1.4901161e-08f));

    // Music is its own scale.
    EXPECT_EQ(Text("/Music"), "3");
    EXPECT_TRUE(SameFloat(engine::Prefs::GetFloat("SaveMusic"), 0.3f));
    Volume().MusicDecrease();
    Volume().MusicDecrease();
    Volume().MusicDecrease();
    EXPECT_EQ(Text("/Music"), "0");
    // The step starts from the tiny remainder that three decreases left, so it gives 0.10000002
    // and not 0.1f.
    Volume().MusicIncrease();
    EXPECT_EQ(Text("/Music"), "1");
    EXPECT_TRUE(SameFloat(engine::SoundManager::musicVolume(), 0.10000002f));
    EXPECT_EQ(Text("/Sfx"), "0") << "the effects are left alone";
}

TEST_F(SettingsTest, AStoredVolumeIsAppliedAtTheNextStartAndSteppedFromThere) {
    // The result is dropped; the call is made so that the engine is there before the preferences
    // are written.
    engine();
    // This marker makes the stored volumes count. Without it the next open would take the
    // first-start path and write 0.3 over both.
    engine::Prefs::SetInt("SoundMusicSaveCheck", 1);
    engine::Prefs::SetFloat("SaveSound", 0.8000001f);
    engine::Prefs::SetFloat("SaveMusic", 0.0f);
    OpenVolume();
    EXPECT_EQ(Text("/Sfx"), "8");
    EXPECT_EQ(Text("/Music"), "0");
    Volume().SfxIncrease();
    EXPECT_EQ(Text("/Sfx"), "9");
    EXPECT_TRUE(SameFloat(engine::Prefs::GetFloat("SaveSound"), 0.9000001f));
    EXPECT_TRUE(SameFloat(engine::SoundManager::effectsVolume(), 0.9000001f));

    engine::Prefs::DeleteAll();  // the preferences wipe
    OpenVolume();
    EXPECT_EQ(Text("/Sfx"), "3");
    EXPECT_EQ(engine::Prefs::GetInt("SoundMusicSaveCheck"), 1);
}

TEST_F(SettingsTest, TheFirstStartStoresHighOverTheMenusDefaultAndThenKeepsTheStoredLevel) {
    engine();
    // The menu keeps a marker of its own, GSSC. GraphicsSaveCheck is still unset here, so the
    // settings script treats this as its first start and replaces the stored 1 with 3.
    engine::Prefs::SetInt("GSSC", 2);  // the menu went first and stored "Low"
    engine::Prefs::SetInt("GraphicsSave", 1);
    OpenQuality();
    EXPECT_EQ(engine::Prefs::GetInt("GraphicsSave"), 3);
    EXPECT_EQ(engine::Prefs::GetInt("GraphicsSaveCheck"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("GSSC"), 2);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
    EXPECT_TRUE(engine::QualitySettings::renderPipeline().shadows) << "the High asset is active";
    EXPECT_EQ(Text("/Indicator"), "High");

    engine::Prefs::SetInt("GraphicsSave", 0);
    // Clearing the log here makes the count of "0" below cover this open alone.
    ClearLog();
    OpenQuality();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0) << "the marker is there: the stored level is applied";
    EXPECT_EQ(engine::QualitySettings::renderPipeline().renderScale, 0.5f);
    EXPECT_EQ(Text("/Indicator"), "Very Low");
    EXPECT_GE(CountLog("0"), 2) << "at start and after every frame";

    engine::Prefs::DeleteAll();
    OpenQuality();
    EXPECT_EQ(engine::Prefs::GetInt("GraphicsSave"), 3) << "after the wipe the first-run value again";
}

TEST_F(SettingsTest, TheButtonsApplyStoreAndNameTheLevelAndThePropsFollowTheEnginesLevel) {
    OpenQuality();
    // Low1 and Low2 show from level 1 up, VeryLow from level 2 up. The order 2, 1, 0, 3 changes
    // the level on every press, starting from the first-run 3, and the last case has to bring all
    // the props back from hidden.
    const struct {
        int level;
        const char* name;
        bool low, veryLow;
    } cases[] = {{2, "Medium", true, true}, {1, "Low", true, false}, {0, "Very Low", false, false}, {3, "High", true, true}};
    for (const auto& c : cases) {
        switch (c.level) {
            case 0: Quality().VeryLowLevel(); break;
            case 1: Quality().LowLevel(); break;
            case 2: Quality().MediumLevel(); break;
            default: Quality().HighLevel(); break;
        }
        EXPECT_EQ(Text("/Indicator"), c.name);
        EXPECT_EQ(engine::Prefs::GetInt("GraphicsSave"), c.level);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.level);
        EXPECT_EQ(engine::QualitySettings::renderPipeline(), engine::QualitySettings::levelSettings(c.level));
        // Label, stored number and pipeline change within the press itself, but the props are
        // switched by the per-frame update, so they need this step before they can be checked.
        Step();
        EXPECT_EQ(Shown("/Low1"), c.low) << c.name;
        EXPECT_EQ(Shown("/Low2"), c.low) << c.name;
        EXPECT_EQ(Shown("/VeryLow"), c.veryLow) << c.name;
    }
    // A level set elsewhere (the main menu) decides the props too.
    engine::QualitySettings::SetQualityLevel(1);
    // The loop ended at High with all props visible. At level 1, set without a button, VeryLow has
    // to go while Low1 stays, and the script's own number follows the engine.
    Step();
    EXPECT_FALSE(Shown("/VeryLow"));
    EXPECT_TRUE(Shown("/Low1"));
    EXPECT_EQ(Quality().graphicsSettingNumber, 1);
    EXPECT_EQ(engine::Prefs::GetInt("GraphicsSaveCheck"), 1);
}

TEST_F(SettingsTest, TheTogglesSwapTheirButtons) {
    LoadScene(kToggleScene);
    Step();
    auto& toggles = Get<ToggleForSprint>("/Toggles");
    toggles.SprintToggleOn();
    // The second call shows that the method sets a state and does not flip it: a flip would bring
    // the Off buttons back.
    toggles.SprintToggleOn();
    EXPECT_TRUE(Shown("/SprintOn") && Shown("/SprintOn1"));
    EXPECT_FALSE(Shown("/SprintOff") || Shown("/SprintOff1"));
    toggles.SprintToggleOff();
    EXPECT_FALSE(Shown("/SprintOn") || Shown("/SprintOn1"));
    EXPECT_TRUE(Shown("/SprintOff") && Shown("/SprintOff1"));
    toggles.AimToggleOn();
    EXPECT_TRUE(Shown("/AimOn"));
    EXPECT_FALSE(Shown("/AimOff"));
    toggles.AimToggleOff();
    EXPECT_FALSE(Shown("/AimOn"));
    EXPECT_TRUE(Shown("/AimOff"));
}

}  // namespace
}  // namespace courier::test
