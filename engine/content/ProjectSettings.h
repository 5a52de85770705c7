#pragma once
// content/project.json: layers, tags, the first scene, the store link, and one section
// per module (physics, input axes, quality levels...) that the module reads itself.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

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

}  // namespace engine
