#pragma once
// An engine on a content folder that the test writes: a project with the Ground layer and
// the Player tag, scenes "A" and "B" (first "A"), and whatever files a case adds.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "support/SceneFixture.h"

namespace courier::test {

class ContentFolderFixture : public SceneFixture {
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
        engine::LoadErrors errors;
        engine().content().BuildScene(name, scratch, errors);
        return errors.lines();
    }
    std::filesystem::path content_;
};

}  // namespace courier::test
