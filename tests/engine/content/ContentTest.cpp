#include <fstream>

#include "../core/Probe.h"
#include "engine/content/Content.h"
#include "engine/core/SceneManager.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

// A content folder written by the test.
class ContentTest : public SceneFixture {
protected:
    void SetUp() override {
        content_ = MakeTempDir("content");
        Write("project.json", R"({"layers": ["Default", "", "", "", "", "", "", "", "Ground"], "tags": ["Player"], "firstScene": "A"})");
        Write("scenes/A.json", R"({"objects": [{"name": "Loader", "components": [{"type": "Probe", "label": "a"}]}]})");
        Write("scenes/B.json", R"({"objects": [{"name": "Arrived", "components": [{"type": "Probe", "label": "b"}]}]})");
        StartEngine(content_);
    }
    void TearDown() override { std::filesystem::remove_all(content_); }
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((content_ / rel).parent_path());
        std::ofstream(content_ / rel) << text;
    }
    // Content files are read once per run, so each case gets a file of its own.
    std::vector<std::string> ErrorsOf(const std::string& sceneJson, const std::string& name) {
        Write("scenes/" + name + ".json", sceneJson);
        engine::Scene scratch("scratch", false);
        std::vector<std::string> errors;
        engine().content().BuildScene(name, scratch, errors);
        return errors;
    }
    std::filesystem::path content_;
};

TEST_F(ContentTest, ContentMistakesAreReportedWithFileObjectPathComponentAndField) {
    struct Case {
        const char* scene;
        const char* error;
    } cases[] = {
        {R"({"objects": [{"name": "P", "components": [{"type": "Probe", "labl": "x"}]}]})",
         "/P/Probe.labl: unknown field"},
        {R"({"objects": [{"name": "P", "components": [{"type": "Probe", "label": 3}]}]})",
         "/P/Probe.label: expected a string, got 3"},
        {R"({"objects": [{"name": "P", "children": [{"name": "Q", "components": [{"type": "Probe", "other": "/Nowhere"}]}]}]})",
         "/P/Q/Probe.other: no object at \"/Nowhere\""},
        {R"({"objects": [{"name": "P", "components": [{"type": "Probe", "peer": "/P2"}]}, {"name": "P2"}]})",
         "/P/Probe.peer: no Probe on \"/P2\""},
        {R"({"objects": [{"name": "P", "components": [{"type": "Nope"}]}]})", "/P/Nope: unknown component type"},
        {R"({"objects": [{"name": "P", "tag": "Boss"}]})", "/P.tag: unknown tag \"Boss\""},
        {R"({"objects": [{"name": "P", "layer": "Sky"}]})", "/P.layer: unknown layer \"Sky\""},
        {R"({"objects": [{"name": "P", "components": [{"type": "Probe", "label": "forbidden"}]}]})",
         "/P/Probe: label may not be \"forbidden\""},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string name = "Bad" + std::to_string(n++);
        auto errors = ErrorsOf(c.scene, name);
        ASSERT_EQ(errors.size(), 1u) << c.scene;
        EXPECT_EQ(errors[0], "scenes/" + name + ".json: " + std::string(c.error));
    }
}

TEST_F(ContentTest, ValidateReportsEveryErrorOfEveryScene) {
    Write("scenes/C.json", R"({"objects": [{"name": "X", "components": [{"type": "Probe", "a": 1, "b": 2}]}]})");
    auto errors = engine().content().ValidateAll();
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(ContentTest, TemplateInstancesTakeOverridesAndResolveRelativePathsInsideTheInstance) {
    Write("prefabs/Unit.json", R"({"name": "Unit", "components": [{"type": "Probe", "label": "u", "other": "Eye"}],
                                  "children": [{"name": "Eye"}]})");
    LoadScene(R"({"objects": [{"prefab": "prefabs/Unit.json", "name": "Left", "position": [1, 0, 0],
                               "overrides": {"": {"components": {"Probe": {"label": "left"}}}, "Eye": {"active": false}}},
                              {"prefab": "prefabs/Unit.json", "name": "Right"}]})");
    auto& left = Get<Probe>("/Left");
    EXPECT_EQ(left.label, "left");
    EXPECT_EQ(left.other.tryGet(), &Find("/Left/Eye"));
    EXPECT_FALSE(Find("/Left/Eye").activeSelf());
    EXPECT_EQ(Get<Probe>("/Right").other.tryGet(), &Find("/Right/Eye"));
    EXPECT_EQ(Find("/Left").transform().position(), glm::vec3(1, 0, 0));
}

TEST_F(ContentTest, AnAsynchronousLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    ASSERT_TRUE(engine().LoadSceneNow("A"));
    auto op = engine::SceneManager::LoadSceneAsync("B");
    op->allowSceneActivation = false;
    Step(3);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "A");
    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "B");
    EXPECT_TRUE(engine::GameObject::Find("Arrived"));
    EXPECT_FALSE(engine::GameObject::Find("Loader"));
}

TEST_F(ContentTest, LoadingAnUnknownSceneFailsWithAnErrorAndKeepsTheActiveOne) {
    ASSERT_TRUE(engine().LoadSceneNow("A"));
    auto op = engine::SceneManager::LoadSceneAsync("Nowhere");
    EXPECT_TRUE(op->failed());
    Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "A");
    EXPECT_EQ(CountLogContaining("Scene 'Nowhere' couldn't be loaded", engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace courier::test
