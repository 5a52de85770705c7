#pragma once
// Graphics quality levels from project.json "quality", and the render-pipeline settings
// the renderer draws with (render scale, shadows, anti-aliasing samples).
//
//   "quality": {"default": 3, "levels": [
//       {"name": "Very Low", "renderScale": 0.5, "shadows": false, "msaa": 1}, ...]}
//
// A project without the section has one level, "Default" (scale 1, no shadows, no MSAA).
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/content/Asset.h"
#include "engine/core/LoadErrors.h"
#include "engine/core/TypeBuilderFwd.h"

namespace engine {

struct RenderPipelineSettings {
    float renderScale = 1.0f;  // the 3D picture's size against the screen, 0.25 to 2
    bool shadows = false;
    int msaa = 1;              // anti-aliasing samples per pixel: 1, 2, 4 or 8
    bool operator==(const RenderPipelineSettings&) const = default;
};

// Render-pipeline settings as an asset that content can name, e.g.
// {"type": "RenderPipelineAsset", "renderScale": 0.75, "shadows": false, "msaa": 2}.
class RenderPipelineAsset : public Asset {
public:
    float renderScale = 1.0f;
    bool shadows = false;
    int msaa = 1;

    static void Reflect(TypeBuilder<RenderPipelineAsset>& t);
    RenderPipelineSettings settings() const { return {renderScale, shadows, msaa}; }
};

class QualitySettings {
public:
    // The current level's index.
    static int GetQualityLevel();
    // Makes `level` current (clamped to the levels there are) and its render-pipeline
    // settings active. Without applyExpensiveChanges the anti-aliasing stays as it was.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    // The levels' names, by index. Valid until the project is loaded again.
    static const std::vector<std::string>& names();
    static int levelCount() { return static_cast<int>(names().size()); }
    // The settings of a level as the project gives them (level clamped).
    static const RenderPipelineSettings& levelSettings(int level);

    // The settings the renderer draws with now. Valid until the next change.
    static const RenderPipelineSettings& renderPipeline();
    // Draws with an asset's settings from now until the next SetQualityLevel.
    static void SetRenderPipeline(const RenderPipelineAsset& asset);
    // Counts changes of the active settings, for the renderer to notice them.
    static uint32_t revision();

    // Reads the project's "quality" section (null: the one default level); mistakes are
    // reported as "project.json: /quality...: reason" and leave the default level.
    static void Load(const nlohmann::json* section, LoadErrors& errors);
    // Checks one set of settings; returns an empty text or the reason.
    static std::string Check(const RenderPipelineSettings& s);
};

}  // namespace engine
