#pragma once
// Builds game objects from scene and template JSON (loader-internal).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/internal/FieldParser.h"

namespace engine {

class Content;
class GameObject;
class Scene;
class Transform;

class SceneBuilder {
public:
    SceneBuilder(Content& content, std::string file, Scene& scene, LoadErrors& errors,
                 bool checkRequired = true);
    // A scene document: {"objects": [...]}.
    bool BuildScene(const nlohmann::json& doc);
    // The same in steps: check the document, build its root objects one at a time (index
    // order), then resolve the references between them.
    bool BeginScene(const nlohmann::json& doc);
    void BuildRoot(const nlohmann::json& doc, size_t index);
    bool FinishScene();
    // A template document: one object description; returns its root. Its absolute paths
    // name objects of the scene each copy is made in (SceneLinks.h).
    GameObject* BuildTemplate(const nlohmann::json& doc);
    // The scene links of the template built last.
    std::vector<SceneLink> TakeLinks() { return parser_.TakeLinks(); }

private:
    GameObject* BuildObject(const nlohmann::json& desc, Transform* parent, GameObject* relativeRoot, int depth);
    // A prefab instance turned into a plain description with its overrides applied.
    bool ExpandInstance(const nlohmann::json& instance, nlohmann::json& out, const std::string& where, int depth);
    void AddComponents(GameObject& obj, const nlohmann::json& list, GameObject* relativeRoot);
    void Error(const std::string& where, const std::string& reason) { parser_.Error(where, reason); }

    Content& content_;
    Scene& scene_;
    FieldParser parser_;
    bool checkRequired_;
};

}  // namespace engine
