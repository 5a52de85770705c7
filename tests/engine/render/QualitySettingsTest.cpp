/*
 * Checks the quality levels and the render pipeline settings that follow from them. The settings
 * are reached through static calls, so they are shared state: a test first starts an engine or
 * loads a section, then changes the level and reads the result back. The game's own project file
 * and asset files serve as the good input. Tests that need other content write it to a TempContent
 * folder and start the engine there, while the table of mistakes hands parsed JSON straight to
 * Load.
 */
#include <nlohmann/json.hpp>

#include "TempContent.h"
#include "engine/content/Content.h"
#include "engine/render/QualitySettings.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

using engine::QualitySettings;
using engine::RenderPipelineSettings;

class QualitySettingsTest : public SceneFixture {};

TEST_F(QualitySettingsTest, TheGamesFourLevelsComeFromProjectSettings) {
    // The result is dropped: the call is made for its effect, before the static settings are read.
    engine();
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Very Low", "Low", "Medium", "High"}));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3) << "the project's default";
    // The braces hold render scale, shadows and MSAA samples, in this order.
    EXPECT_EQ(QualitySettings::renderPipeline(), (RenderPipelineSettings{1.0f, true, 4}));

    const uint32_t before = QualitySettings::revision();
    QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(QualitySettings::renderPipeline(), (RenderPipelineSettings{0.5f, false, 1}));
    EXPECT_NE(QualitySettings::revision(), before) << "the renderer can tell that something changed";

    // Without the expensive changes the anti-aliasing stays.
    QualitySettings::SetQualityLevel(2, false);
    // Coming from level 0, the render scale rises from 0.5 to 1 while the sample count is still
    // the 1 of level 0. The order of the level changes therefore matters to this check.
    EXPECT_EQ(QualitySettings::renderPipeline(), (RenderPipelineSettings{1.0f, false, 1}));

    // Out-of-range levels take the nearest one.
    QualitySettings::SetQualityLevel(7);
    // The levels run from 0 to 3, so 7 ends at 3 and -1 at 0.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(CountLogContaining("Quality level -1 does not exist", engine::LogLevel::Warning), 1);
}

TEST_F(QualitySettingsTest, TheGamesRenderPipelineAssetsMatchTheirLevels) {
    // The position in this array is the level number, so the order must follow the names in the
    // project settings.
    const char* files[] = {"VeryLow", "Low", "Medium", "High"};
    for (int level = 0; level < 4; ++level) {
        const std::string path = std::string("assets/quality/") + files[level] + ".json";
        auto* asset = engine().content().Load<engine::RenderPipelineAsset>(path);
        ASSERT_NE(asset, nullptr) << path;
        EXPECT_EQ(asset->settings(), QualitySettings::levelSettings(level)) << path;
    }
}

TEST_F(QualitySettingsTest, ARenderPipelineAssetReplacesTheLevelsSettingsUntilTheNextLevelChange) {
    TempContent content("quality");
    content.Write("assets/quality/Low.json", R"({"type": "RenderPipelineAsset", "renderScale": 0.75, "msaa": 2})");
    StartEngine(content.dir());
    auto* asset = engine().content().Load<engine::RenderPipelineAsset>("assets/quality/Low.json");
    ASSERT_NE(asset, nullptr);
    // The level is set before the asset, because a level change puts the level's own settings
    // back, as the last lines of this test show.
    QualitySettings::SetQualityLevel(1);
    QualitySettings::SetRenderPipeline(*asset);
    // The asset replaces the settings but not the level number.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(QualitySettings::renderPipeline(), (RenderPipelineSettings{0.75f, false, 2}));
    QualitySettings::SetQualityLevel(3);
    EXPECT_EQ(QualitySettings::renderPipeline(), QualitySettings::levelSettings(3));
}

TEST_F(QualitySettingsTest, MistakesInTheQualitySectionAreReportedWithTheirPlace) {
    struct Case {
        const char* section;
        const char* error;
    };
    // Each section holds one mistake, since the whole error list is compared with one line.
    // 4294967300 is 2^32 + 4 and 4294967296 is 2^32: cut to 32 bits they would become 4 and 0,
    // both legal values, and the mistake would go unseen.
    const Case cases[] = {
        {R"({"levels": []})", "project.json: /quality/levels: expected a list of at least one level"},
        {R"({"levels": [{"name": "A", "msaa": 3}]})", "project.json: /quality/levels[0]: msaa must be 1, 2, 4 or 8"},
        {R"({"levels": [{"name": "A"}, {"renderScale": 0.5}]})", "project.json: /quality/levels[1]/name: every level needs a name"},
        {R"({"levels": [{"name": "A", "renderScale": 5}]})", "project.json: /quality/levels[0]: renderScale must be 0.25 to 2"},
        {R"({"levels": [{"name": "A", "shadow": true}]})", "project.json: /quality/levels[0]/shadow: unknown key"},
        {R"({"levels": [{"name": "A", "shadows": 1}]})", "project.json: /quality/levels[0]/shadows: wrong type"},
        {R"({"levels": [{"name": "A"}], "default": 1})", "project.json: /quality/default: expected the index of a level"},
        // Past an int, these once wrapped round to 4 and 0.
        {R"({"levels": [{"name": "A", "msaa": 4294967300}]})", "project.json: /quality/levels[0]: msaa must be 1, 2, 4 or 8"},
        {R"({"levels": [{"name": "A"}], "default": 4294967296})", "project.json: /quality/default: expected the index of a level"},
    };
    for (const Case& c : cases) {
        engine::LoadErrors errors;
        // Loading no section first gives every case the same start, whatever the case before it
        // left. This load must add no error itself, or the comparison below would find two lines.
        QualitySettings::Load(nullptr, errors);
        const auto section = nlohmann::json::parse(c.section);
        QualitySettings::Load(&section, errors);
        EXPECT_EQ(errors.lines(), std::vector<std::string>{c.error}) << c.section;
        EXPECT_EQ(QualitySettings::names(), std::vector<std::string>{"Default"}) << "a broken section leaves the default level";
    }
}

TEST_F(QualitySettingsTest, ABrokenSectionFailsValidation) {
    TempContent content("quality-bad");
    std::string project = ReadText(content.dir() / "project.json");
    // The 9 is the length of the text searched for. Only the first match is changed, and the
    // expected error places it in levels[3]. If the project file were spaced differently, find
    // would return npos and replace would throw.
    project.replace(project.find("\"msaa\": 4"), 9, "\"msaa\": 16");
    content.Write("project.json", project);
    StartEngine(content.dir());
    // A bad section does not stop the engine from being started; it stays not ready, and its
    // content can still be validated for the full list of errors.
    EXPECT_FALSE(engine().ready());
    const auto errors = engine().content().ValidateAll();
    EXPECT_EQ(errors.lines(), std::vector<std::string>{"project.json: /quality/levels[3]: msaa must be 1, 2, 4 or 8"});
}

}  // namespace
}  // namespace courier::test
