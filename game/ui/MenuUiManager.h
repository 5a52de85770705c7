#pragma once
// The main menu: unlocks the level buttons from the player record, shows the total money
// and XP, opens the level-selection canvases 1.5 s after their button while the menu
// character plays "Play", moves the UI selection to the button that leads on, applies
// and stores the graphics quality, and unlocks one more button at twelve levels.
#include <vector>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
class Button;
class RenderPipelineAsset;
class TextLabel;
}  // namespace engine

class MenuUiManager : public engine::Component {
public:
    void ActivateMenuLodingScreen();
    void LevelCanvasObj();
    void StoryLevelCanvasObj();
    void StoryLeveCanvasObjOff();
    void LeveCanvasObjOff();
    void QualityCanvas();
    void VeryLowLevel1();
    void LowLevel1();
    void MediumLevel1();
    void HighLevel1();

    static void Reflect(engine::TypeBuilder<MenuUiManager>& t);

protected:
    void Start() override;
    void Update() override;

private:
    // Makes quality level `level` current with its render-pipeline asset.
    void ApplyQuality(int level);
    void ChooseQuality(int level);

    engine::Ref<engine::GameObject> loadingUI;
    engine::Ref<engine::GameObject> levelCanvas;
    engine::Ref<engine::Button> levelOneBtn;
    engine::Ref<engine::Button> storyLevelOneBtn;
    engine::Ref<engine::Button> playBtn;
    engine::Ref<engine::Animator> playerAnimator;
    std::vector<engine::Ref<engine::RenderPipelineAsset>> qualityLevel;  // quality levels 0 to 3
    engine::Ref<engine::GameObject> sceneOneBtnUnlocked;
    engine::Ref<engine::GameObject> sceneOneBtnlocked;
    engine::Ref<engine::GameObject> storyLevelCanvas;
    bool activateLeveCanva = false;
    bool activateStoryLeveCanva = false;
    float timer2 = 1.5f;  // seconds of scaled time, shared by both canvas waits
    int graphicsSettingsSave = 0;
    engine::Ref<engine::TextLabel> moneyText;
    engine::Ref<engine::TextLabel> xpText;
    std::vector<engine::Ref<engine::GameObject>> levelBtns;      // index i is level i + 1
    std::vector<engine::Ref<engine::GameObject>> fakeLevelBtns;  // their locked forms
    engine::Ref<engine::GameObject> qualitySettingCanvas;
    int levelNumber = 0;  // highest level completed, from the record
};
