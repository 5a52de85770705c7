/*
 * Runs the main menu from the saved player record and the stored preferences. Start does the
 * one-time work: level buttons, first selection, graphics quality and the extra button. Update
 * refreshes the money and XP texts and counts down to a requested canvas. The button handlers
 * mostly set a flag or switch an object, and the two level-selection handlers leave the opening to
 * Update through flags and one shared timer.
 */
#include "game/ui/MenuUiManager.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/math/NumberText.h"
#include "engine/render/QualitySettings.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/progress/SaveSystem.h"

namespace {
// Sizes both the clamp in ApplyQuality and the asset check in Reflect, so the two have to change
// together.
constexpr int kQualityLevels = 4;
constexpr int kExtraButtonLevels = 12;
// Refills the shared timer after a canvas opens; the member's initial value covers the first wait.
constexpr float kCanvasWait = 1.5f;

bool RecordFileExists() { return SaveSystem::RecordExists(); }

// Opens a canvas once a wait sharing `timer` runs out.
bool WaitRunsOut(float& timer) {
    // Called only while a canvas is pending, so time spent in the menu before a press does not
    // shorten the wait.
    timer -= engine::Time::deltaTime;
    return timer <= 0.0f;
}
}  // namespace

void MenuUiManager::Start() {
    // The file test first, so a new installation does not log the missing-file warning.
    if (RecordFileExists())
        if (auto record = SaveSystem::LoadPlayer()) levelNumber = record->levelNumber;
    engine::Log::Info("Level Number" + engine::IntText(levelNumber));

    // A record past the buttons there are unlocks every button.
    const int last = std::min(levelNumber, static_cast<int>(std::min(levelBtns.size(), fakeLevelBtns.size())) - 1);
    // The number of completed levels is also the index of the next one, so that button opens too.
    // A record of 3 with 10 buttons gives indices 0 to 3, levels 1 to 4; a record of 12 stops at
    // index 9. Without a record the number stays 0 and level 1 alone is open.
    for (int i = 0; i <= last; ++i) {
        levelBtns[static_cast<size_t>(i)]->SetActive(true);
        fakeLevelBtns[static_cast<size_t>(i)]->SetActive(false);
    }

    playBtn->Select();

    // A marker other than 2 means this default has not been written yet: level 1 replaces whatever
    // quality is stored, and the marker keeps later starts from doing so again.
    if (engine::Prefs::GetInt("GSSC") != 2) {
        graphicsSettingsSave = 1;
        engine::Prefs::SetInt("GraphicsSave", 1);
        engine::Prefs::SetInt("GSSC", 2);
    }
    // Read back from the preferences, so a first start and a later one continue in the same way.
    graphicsSettingsSave = engine::Prefs::GetInt("GraphicsSave");
    ApplyQuality(graphicsSettingsSave);
    engine::Log::Info(engine::IntText(graphicsSettingsSave));

    // Exactly one of the two objects is active afterwards; 11 completed levels show the locked
    // one, 12 the unlocked one.
    const bool extraUnlocked = levelNumber >= kExtraButtonLevels;
    sceneOneBtnUnlocked->SetActive(extraUnlocked);
    sceneOneBtnlocked->SetActive(!extraUnlocked);
}

void MenuUiManager::Update() {
    // The texts follow the stored file: one fresh read a frame serves both.
    if (RecordFileExists()) {
        // A load that yields no record leaves both texts as they were.
        if (auto record = SaveSystem::LoadPlayer()) {
            moneyText->SetText(engine::IntText(record->playerMoney));
            xpText->SetText(engine::FloatText(record->playerXp).str());
        }
    }

    // The flag is tested first because WaitRunsOut changes the timer as it tests it.
    if (activateLeveCanva && WaitRunsOut(timer2) && levelCanvas) {
        // Without the refill the next request, for either canvas, would open at once.
        timer2 = kCanvasWait;
        levelCanvas->SetActive(true);
        levelOneBtn->Select();
        // Ends the request; otherwise the canvas would be opened again after each further wait.
        activateLeveCanva = false;
    }
    if (activateStoryLeveCanva && WaitRunsOut(timer2) && storyLevelCanvas) {
        timer2 = kCanvasWait;
        storyLevelCanvas->SetActive(true);
        storyLevelOneBtn->Select();
        activateStoryLeveCanva = false;
    }
}

void MenuUiManager::ActivateMenuLodingScreen() { loadingUI->SetActive(true); }

// Only requests the canvas. Another press during the wait sets the same flag and does not restart
// the timer.
void MenuUiManager::LevelCanvasObj() {
    activateLeveCanva = true;
    playerAnimator->SetTrigger("Play");
    qualitySettingCanvas->SetActive(false);
}

void MenuUiManager::StoryLevelCanvasObj() {
    activateStoryLeveCanva = true;
    playerAnimator->SetTrigger("Play");
    // Closes the quality panel at the press, before the wait begins, so it is not left open beside
    // the story canvas.
    qualitySettingCanvas->SetActive(false);
}

void MenuUiManager::StoryLeveCanvasObjOff() {
    storyLevelCanvas->SetActive(false);
    // The selection may still be on a button of the canvas just hidden, so it goes back to the
    // play button.
    playBtn->Select();
}

void MenuUiManager::LeveCanvasObjOff() {
    levelCanvas->SetActive(false);
    playBtn->Select();
}

// Asks the panel for its state instead of keeping a flag, so the toggle stays right when another
// handler has closed the panel.
void MenuUiManager::QualityCanvas() { qualitySettingCanvas->SetActive(!qualitySettingCanvas->activeInHierarchy()); }

// One handler without parameters for each level, because the buttons reach them by the names given
// in Reflect.
void MenuUiManager::VeryLowLevel1() { ChooseQuality(0); }
void MenuUiManager::LowLevel1() { ChooseQuality(1); }
void MenuUiManager::MediumLevel1() { ChooseQuality(2); }
void MenuUiManager::HighLevel1() { ChooseQuality(3); }

void MenuUiManager::ChooseQuality(int level) {
    ApplyQuality(level);
    // The same key that Start reads, so the choice is applied again the next time the menu starts.
    engine::Prefs::SetInt("GraphicsSave", level);
    qualitySettingCanvas->SetActive(false);
}

void MenuUiManager::ApplyQuality(int level) {
    // A stored level outside 0 to 3 (an edited preferences file) uses the nearest one.
    const int q = std::clamp(level, 0, kQualityLevels - 1);
    engine::QualitySettings::SetQualityLevel(q);
    // The index has an asset behind it because Reflect's check demands four entries, none of them
    // empty.
    engine::QualitySettings::SetRenderPipeline(*qualityLevel[static_cast<size_t>(q)]);
}

void MenuUiManager::Reflect(engine::TypeBuilder<MenuUiManager>& t) {
    using T = MenuUiManager;
    using engine::Need;
    t.Field("loadingUI", &T::loadingUI, Need::Required)
        .Field("levelCanvas", &T::levelCanvas)
        .Field("levelOneBtn", &T::levelOneBtn, Need::Required)
        .Field("storyLevelOneBtn", &T::storyLevelOneBtn, Need::Required)
        .Field("playBtn", &T::playBtn, Need::Required)
        .Field("playerAnimator", &T::playerAnimator, Need::Required)
        .Field("qualityLevel", &T::qualityLevel, Need::Required)
        .Field("sceneOneBtnUnlocked", &T::sceneOneBtnUnlocked, Need::Required)
        .Field("sceneOneBtnlocked", &T::sceneOneBtnlocked, Need::Required)
        .Field("storyLevelCanvas", &T::storyLevelCanvas)
        .Field("moneyText", &T::moneyText, Need::Required)
        .Field("xpText", &T::xpText, Need::Required)
        .Field("levelBtns", &T::levelBtns, Need::Required)
        .Field("fakeLevelBtns", &T::fakeLevelBtns, Need::Required)
        .Field("qualitySettingCanvas", &T::qualitySettingCanvas, Need::Required)
        .Method("ActivateMenuLodingScreen", &T::ActivateMenuLodingScreen)
        .Method("LevelCanvasObj", &T::LevelCanvasObj)
        .Method("StoryLevelCanvasObj", &T::StoryLevelCanvasObj)
        .Method("StoryLeveCanvasObjOff", &T::StoryLeveCanvasObjOff)
        .Method("LeveCanvasObjOff", &T::LeveCanvasObjOff)
        .Method("QualityCanvas", &T::QualityCanvas)
        .Method("VeryLowLevel1", &T::VeryLowLevel1)
        .Method("LowLevel1", &T::LowLevel1)
        .Method("MediumLevel1", &T::MediumLevel1)
        .Method("HighLevel1", &T::HighLevel1)
        .Check([](const T& m) -> std::string {
            if (m.qualityLevel.size() != kQualityLevels) return "qualityLevel needs one asset for each of the 4 quality levels";
            for (const auto& q : m.qualityLevel)
                if (!q) return "qualityLevel has an empty entry";
            // Start walks both lists with one index, so each button needs its locked form at the
            // same position.
            if (m.levelBtns.size() != m.fakeLevelBtns.size()) return "levelBtns and fakeLevelBtns need as many entries";
            if (m.levelBtns.empty()) return "levelBtns needs at least one button";
            return {};
        });
}

COURIER_TYPE(MenuUiManager)
