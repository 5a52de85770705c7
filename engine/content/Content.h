#pragma once
// The game's content folder: project settings, scenes, templates (prefabs) and assets.
// Every load error reads "file: /Object/Path/Component.field: reason".
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/content/ProjectSettings.h"
#include "engine/core/Log.h"

namespace engine {

class Asset;
class GameObject;
class Object;
class Scene;

class Content {
public:
    explicit Content(std::filesystem::path root);
    ~Content();

    const std::filesystem::path& root() const { return root_; }
    bool LoadProject(LoadErrors& errors);
    const ProjectSettings& project() const { return project_; }

    bool SceneExists(std::string_view name) const;
    std::vector<std::string> SceneNames() const;
    // Builds scenes/<name>.json into `into` (a scene that is not live yet).
    bool BuildScene(std::string_view name, Scene& into, LoadErrors& errors);
    bool BuildSceneFromText(std::string_view json, std::string_view label, Scene& into,
                            LoadErrors& errors);

    // An asset file, loaded once and shared; null (with errors) when it cannot be loaded.
    Object* LoadAsset(std::string_view path, LoadErrors& errors);
    template <class T>
    T* Load(std::string_view path) {
        LoadErrors errors;
        Object* o = LoadAsset(path, errors);
        for (const auto& e : errors) Log::Error(e);
        return dynamic_cast<T*>(o);
    }
    // A template hierarchy held by the content, to be instantiated. Its absolute object
    // paths ("/Player/Camera") name objects of the scene each copy is made in: absent in
    // the template, resolved when a copy is made (ObjectCloner.h).
    GameObject* LoadTemplate(std::string_view path, LoadErrors& errors);
    // A parsed JSON file of the content folder (cached); null with an error when unreadable.
    const nlohmann::json* ReadJson(std::string_view path, LoadErrors& errors);

    // Loads every scene, template and asset; returns every error found.
    LoadErrors ValidateAll();

private:
    struct Template {
        std::unique_ptr<Scene> holder;
        GameObject* root = nullptr;
    };
    std::filesystem::path root_;
    ProjectSettings project_;
    std::unordered_map<std::string, std::unique_ptr<nlohmann::json>> json_;
    std::unordered_map<std::string, std::unique_ptr<Asset>> assets_;
    std::unordered_map<std::string, Template> templates_;
    std::unordered_set<std::string> loading_;
};

}  // namespace engine
