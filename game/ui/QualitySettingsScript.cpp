/*
 * Applies a stored graphics level and lets four handlers change it. Start settles the first-run
 * default, then applies and names the level; Choose does the same for a press and stores it.
 * LateUpdate works separately: it asks the engine for its current level, so the props also follow
 * a change made by other code.
 */
#include "game/ui/QualitySettingsScript.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/math/NumberText.h"
#include "engine/render/QualitySettings.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/TextLabel.h"

namespace {
constexpr int kLevels = 4;
// The index of "High", stored when the first-run marker is not set.
constexpr int kFirstRunLevel = 3;

// The props are optional, so an unassigned one is passed over.
void SetShown(engine::Ref<engine::GameObject>& prop, bool shown) {
    if (prop) prop->SetActive(shown);
}
}  // namespace

// The views point at string literals, so they stay valid for the whole run and callers may keep
// them.
std::string_view QualityName(int level) {
    switch (level) {
        case 0: return "Very Low";
        case 1: return "Low";
        case 2: return "Medium";
        case 3: return "High";
        default: return {};
    }
}

void QualitySettingsScript::Start() {
    graphicsSettingsSaveCheck = engine::Prefs::GetInt("GraphicsSaveCheck");
    // The marker makes the default a one-time write; later starts keep the player's choice.
    if (graphicsSettingsSaveCheck != 1) {
        engine::Prefs::SetInt("GraphicsSave", kFirstRunLevel);
        engine::Prefs::SetInt("GraphicsSaveCheck", 1);
    }
    // Read after the default may have been written, so a first run gets 3 here.
    graphicsSettingsSave = engine::Prefs::GetInt("GraphicsSave");
    Apply(graphicsSettingsSave);
    engine::Log::Info(engine::IntText(graphicsSettingsSave));
    ShowName(graphicsSettingsSave);
}

void QualitySettingsScript::LateUpdate() {
    graphicsSettingNumber = engine::QualitySettings::GetQualityLevel();
    // The props build up with the level: 0 hides all three, 1 shows the first two, and 2 or 3 adds
    // the last.
    if (graphicsSettingNumber == 0) {
        SetShown(lowLevelProp, false);
        SetShown(lowLevelProp2, false);
        SetShown(veryLowLevelProp, false);
    } else if (graphicsSettingNumber == 1) {
        SetShown(lowLevelProp, true);
        SetShown(lowLevelProp2, true);
        SetShown(veryLowLevelProp, false);
    } else {
        SetShown(lowLevelProp, true);
        SetShown(lowLevelProp2, true);
        SetShown(veryLowLevelProp, true);
    }
    // Follows the stored choice, which can differ from the engine's level when the stored number
    // is out of range.
    graphicsSettingsSave = engine::Prefs::GetInt("GraphicsSave");
    engine::Log::Info(engine::IntText(graphicsSettingsSave));
}

void QualitySettingsScript::VeryLowLevel() { Choose(0); }
void QualitySettingsScript::LowLevel() { Choose(1); }
void QualitySettingsScript::MediumLevel() { Choose(2); }
void QualitySettingsScript::HighLevel() { Choose(3); }

// The shared path of the four handlers, which pass 0 to 3, so the level needs no clamping before
// it is stored.
void QualitySettingsScript::Choose(int level) {
    Apply(level);
    // Holds until the next LateUpdate reads the level back from the engine.
    graphicsSettingNumber = level;
    engine::Prefs::SetInt("GraphicsSave", level);
    ShowName(level);
}

void QualitySettingsScript::Apply(int level) {
    // A stored level outside 0 to 3 (an edited preferences file) uses the nearest one.
    const int q = std::clamp(level, 0, kLevels - 1);
    engine::QualitySettings::SetQualityLevel(q);
    engine::QualitySettings::SetRenderPipeline(*qualityLevel[static_cast<size_t>(q)]);
}

void QualitySettingsScript::ShowName(int level) {
    const std::string_view name = QualityName(level);
    // A number without a name leaves the label as it was instead of blanking it.
    if (!name.empty()) quatlityIndicatorText->SetText(name);
}

void QualitySettingsScript::Reflect(engine::TypeBuilder<QualitySettingsScript>& t) {
    using T = QualitySettingsScript;
    using engine::Need;
    t.Field("qualityLevel", &T::qualityLevel, Need::Required)
        .Field("lowLevelProp", &T::lowLevelProp)
        .Field("lowLevelProp2", &T::lowLevelProp2)
        .Field("veryLowLevelProp", &T::veryLowLevelProp)
        .Field("quatlityIndicatorText", &T::quatlityIndicatorText, Need::Required)
        .Method("VeryLowLevel", &T::VeryLowLevel)
        .Method("LowLevel", &T::LowLevel)
        .Method("MediumLevel", &T::MediumLevel)
        .Method("HighLevel", &T::HighLevel)
        .Check([](const T& q) -> std::string {
            // Apply indexes this list by level and dereferences the entry, so both the size and
            // each entry are checked.
            if (q.qualityLevel.size() != kLevels) return "qualityLevel needs one asset for each of the 4 quality levels";
            for (const auto& a : q.qualityLevel)
                if (!a) return "qualityLevel has an empty entry";
            return {};
        });
}

COURIER_TYPE(QualitySettingsScript)
