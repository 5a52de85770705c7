#pragma once
// content/project.json: layers, tags, the first scene, the store link, and one section
// per module (physics, input axes, quality levels...) that the module reads itself.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/LoadErrors.h"

namespace engine {

class ProjectSettings {
public:
    ProjectSettings();
    ~ProjectSettings();

    std::array<std::string, 32> layers;
    std::vector<std::string> tags;
    std::string firstScene;
    std::string storeLink;

    bool HasTag(std::string_view tag) const;
    // A module's section of project.json, or null when the file has none.
    const nlohmann::json* section(std::string_view name) const;

private:
    friend class Content;
    std::unique_ptr<nlohmann::json> raw_;
};

// A module's reader of its own section of project.json (null when the file has none). It
// runs on every project load (start-up and --validate) and reports mistakes as
// "project.json: /section/key: reason" into `errors`.
using ProjectSectionReader = std::function<void(const nlohmann::json* section, LoadErrors& errors)>;
bool RegisterProjectSection(std::string name, ProjectSectionReader reader);

}  // namespace engine
