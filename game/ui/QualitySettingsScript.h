#pragma once
// Four graphics quality levels (the engine's quality level with a render-pipeline asset),
// applied and stored by four buttons and named in an indicator text; and scene props shown
// or hidden after every frame by the engine's current level.
#include <string_view>
#include <vector>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace engine {
class RenderPipelineAsset;
class TextLabel;
}  // namespace engine

// The indicator text of a level: "Very Low", "Low", "Medium", "High"; empty outside 0 to 3.
std::string_view QualityName(int level);

class QualitySettingsScript : public engine::Component {
public:
    void VeryLowLevel();
    void LowLevel();
    void MediumLevel();
    void HighLevel();

    static void Reflect(engine::TypeBuilder<QualitySettingsScript>& t);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    // Sets the engine's level and its render-pipeline asset.
    void Apply(int level);
    void Choose(int level);
    void ShowName(int level);

public:
    std::vector<engine::Ref<engine::RenderPipelineAsset>> qualityLevel;  // one per level, 0 to 3
    int graphicsSettingNumber = 0;
    engine::Ref<engine::GameObject> lowLevelProp;      // shown from level 1 up
    engine::Ref<engine::GameObject> lowLevelProp2;     // shown from level 1 up
    engine::Ref<engine::GameObject> veryLowLevelProp;  // shown from level 2 up

private:
    int graphicsSettingsSave = 0;
    int graphicsSettingsSaveCheck = 0;
    engine::Ref<engine::TextLabel> quatlityIndicatorText;
};
