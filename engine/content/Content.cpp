/*
 * Reads content files and builds project settings, scenes, templates and assets from them. JSON
 * documents, templates and assets are cached by path once they load; a failure is not cached, so
 * the next request tries again. While a template or asset is being built its path sits in
 * loading_, which turns a file that leads back to itself into an error instead of endless
 * recursion. Mistakes go to the caller's error list, and the result is then null or false. File
 * paths are resolved through symbolic links before reading and must end up inside the content
 * folder.
 */
#include "engine/content/Content.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/content/Asset.h"
#include "engine/content/AssetLoaders.h"
#include "engine/content/internal/FieldParser.h"
#include "engine/content/JsonText.h"
#include "engine/content/internal/SceneBuilder.h"
#include "engine/content/internal/SceneLinks.h"
#include "engine/core/FileAccess.h"
#include "engine/core/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"

namespace engine {

using nlohmann::json;

// ---- project settings ----

ProjectSettings::ProjectSettings() = default;
// Defined here, where json is a complete type, which destroying raw_ requires.
ProjectSettings::~ProjectSettings() = default;

bool ProjectSettings::HasTag(std::string_view tag) const {
    for (const auto& t : tags)
        if (t == tag) return true;
    return false;
}

// Null before a project is loaded and for a section it lacks. The pointer leads into raw_, so the
// next LoadProject ends its life.
const json* ProjectSettings::section(std::string_view name) const {
    if (!raw_ || !raw_->contains(std::string(name))) return nullptr;
    return &(*raw_)[std::string(name)];
}

// ---- asset loaders ----

namespace {
// Loaders register from static initializers in other source files, whose order is not fixed; a
// static inside a function exists by the first call, whichever that is.
std::unordered_map<std::string, AssetLoader>& Loaders() {
    static std::unordered_map<std::string, AssetLoader> loaders;
    return loaders;
}

// The real place of a content file, symbolic links resolved: it must lie inside the
// content folder's own real place, whatever the path text says.
bool RealPlaceInside(const std::filesystem::path& root, const std::string& rel, std::filesystem::path& real,
                     std::string& why) {
    std::error_code ec;
    const std::filesystem::path realRoot = std::filesystem::canonical(root, ec);
    if (ec) {
        why = "the content folder cannot be found (" + ec.message() + ")";
        return false;
    }
    // canonical also fails for a file that does not exist, so a missing file ends here with the
    // system's reason.
    real = std::filesystem::canonical(root / rel, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    // Compares whole path elements, not text: for the root /data/content, the file
    // /data/content-old/a.json shares the leading characters but differs at the second element, so
    // it is refused.
    auto [inRoot, inFile] = std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end());
    if (inRoot != realRoot.end()) {
        why = "it leads outside the content folder";
        return false;
    }
    return true;
}

// Reads a regular file of the content folder; false with the reason otherwise.
bool ReadFile(const std::filesystem::path& root, const std::string& rel, std::string& out, std::string& why) {
    std::filesystem::path real;
    // Reads the resolved path that was checked, not the one that was asked for.
    return RealPlaceInside(root, rel, real, why) && ReadRegularFile(real, out, &why);
}

// Content paths are relative and stay inside the content folder.
bool SafeRelative(std::string_view path) {
    // A ".." element is refused wherever it stands, even in "a/../b", which would stay inside; a
    // name that merely contains two dots passes.
    if (path.empty() || path.front() == '/') return false;
    std::filesystem::path p(path);
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// A list rather than a map, so LoadProject calls the readers in the order they registered.
std::vector<std::pair<std::string, ProjectSectionReader>>& SectionReaders() {
    static std::vector<std::pair<std::string, ProjectSectionReader>> readers;
    return readers;
}

const std::vector<std::string> kBuiltInTags = {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera",
                                               "Player", "GameController"};
}  // namespace

bool RegisterProjectSection(std::string name, ProjectSectionReader reader) {
    SectionReaders().emplace_back(std::move(name), std::move(reader));
    return true;
}

bool RegisterAssetLoader(std::string key, AssetLoader loader) {
    // A later loader for the same key replaces the earlier one.
    Loaders()[std::move(key)] = std::move(loader);
    return true;
}

// The pointer survives later registrations of other keys, since an unordered_map does not move its
// elements when it grows.
const AssetLoader* FindAssetLoader(std::string_view key) {
    auto it = Loaders().find(std::string(key));
    return it == Loaders().end() ? nullptr : &it->second;
}

// Besides recording the error this marks the load as failed, which makes LoadAsset drop the asset
// even if its loader returns one.
void AssetLoadContext::Error(std::string_view where, std::string_view reason) {
    errors_.Add(file_, where, reason);
    failed_ = true;
}

void AssetLoadContext::ApplyFields(Object& obj, const json& j, const std::vector<std::string>& skip) {
    const TypeInfo* type = obj.typeInfo();
    if (!type) {
        Error("/", "the asset type is not registered");
        return;
    }
    FieldParser parser(content_, file_, errors_);
    parser.Apply(obj, *type, j, skip, "/" + type->name(), nullptr, true);
    parser.RunChecks();
    // The parser adds to the error list directly, past Error, so its failure has to be carried
    // over here.
    if (parser.failed()) failed_ = true;
}

// ---- content ----

Content::Content(std::filesystem::path root) : root_(std::move(root)) {}
Content::~Content() {
    // Forget needs the live root, so this runs before the templates and their holder scenes are
    // destroyed.
    for (const auto& [file, t] : templates_) SceneLinks::Forget(*t.root);
    templates_.clear();
    assets_.clear();
}

// Documents are held through unique_ptr, so a returned pointer stays good while further files join
// the cache. The lookup can come before the path check because only paths that passed it are ever
// stored.
const json* Content::ReadJson(std::string_view path, LoadErrors& errors) {
    const std::string key(path);
    if (auto it = json_.find(key); it != json_.end()) return it->second.get();
    if (!SafeRelative(path)) {
        errors.Add(key + ": not a path inside the content folder");
        return nullptr;
    }
    std::string text;
    if (std::string why; !ReadFile(root_, key, text, why)) {
        errors.Add(key + ": cannot read the file (" + why + ")");
        return nullptr;
    }
    json parsed;
    std::string reason;
    if (!ParseJsonText(text, parsed, reason)) {
        errors.Add(key + ": " + reason);
        return nullptr;
    }
    auto& slot = json_[key];
    slot = std::make_unique<json>(std::move(parsed));
    return slot.get();
}

bool Content::LoadProject(LoadErrors& errors) {
    const json* doc = ReadJson("project.json", errors);
    if (!doc) return false;
    if (!doc->is_object()) {
        errors.Add("project.json: expected an object");
        return false;
    }
    // Reading goes on past mistakes in layers and tags so that one run reports them all; the count
    // taken here decides the result.
    const size_t before = errors.size();
    project_.raw_ = std::make_unique<json>(*doc);
    project_.layers = {};
    // The project's list starts at layer 0 as well, so a first entry "Ground" replaces this name.
    project_.layers[0] = "Default";
    if (doc->contains("layers")) {
        const json& layers = (*doc)["layers"];
        if (!layers.is_array() || layers.size() > 32) {
            errors.Add("project.json: /layers: expected at most 32 layer names");
        } else {
            for (size_t i = 0; i < layers.size(); ++i) {
                if (!layers[i].is_string()) errors.Add("project.json: /layers[" + std::to_string(i) + "]: expected a name");
                else project_.layers[i] = layers[i].get<std::string>();
            }
        }
    }
    Layers::SetNames(project_.layers);
    // The project's tags are added to the built-in ones, and a name already present is skipped, so
    // listing "Player" again does not double it.
    project_.tags = kBuiltInTags;
    if (doc->contains("tags")) {
        const json& tags = (*doc)["tags"];
        if (!tags.is_array()) errors.Add("project.json: /tags: expected a list of tag names");
        else
            for (const auto& t : tags)
                if (t.is_string() && !project_.HasTag(t.get<std::string>())) project_.tags.push_back(t.get<std::string>());
    }
    project_.firstScene = doc->value("firstScene", std::string());
    project_.storeLink = doc->value("storeLink", std::string());
    // Each reader is called even when the project lacks its section, and then gets null. Layers
    // and tags are already in place by this point.
    for (const auto& [name, reader] : SectionReaders()) reader(project_.section(name), errors);
    return errors.size() == before;
}

bool Content::SceneExists(std::string_view name) const {
    // A scene is named without folder or extension; slashes and ".." are refused so that the name
    // cannot point out of the scenes folder.
    if (name.empty() || name.find('/') != std::string_view::npos || name.find("..") != std::string_view::npos) return false;
    std::filesystem::path real;
    std::string why;
    return RealPlaceInside(root_, "scenes/" + std::string(name) + ".json", real, why) &&
           Examine(real).kind == FileKind::Regular;
}

std::vector<std::string> Content::SceneNames() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(root_ / "scenes", ec))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    // Directory order is unspecified; sorting gives the same list on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

bool Content::BuildScene(std::string_view name, Scene& into, LoadErrors& errors) {
    if (!SceneExists(name)) {
        errors.Add("scenes/" + std::string(name) + ".json: no such scene");
        return false;
    }
    const std::string file = "scenes/" + std::string(name) + ".json";
    const json* doc = ReadJson(file, errors);
    if (!doc) return false;
    SceneBuilder builder(*this, file, into, errors);
    return builder.BuildScene(*doc);
}

// The text bypasses the document cache, so each call parses it anew; `label` takes the file's
// place in error messages.
bool Content::BuildSceneFromText(std::string_view text, std::string_view label, Scene& into,
                                 LoadErrors& errors) {
    json doc;
    std::string reason;
    if (!ParseJsonText(text, doc, reason)) {
        errors.Add(std::string(label) + ": " + reason);
        return false;
    }
    SceneBuilder builder(*this, std::string(label), into, errors);
    return builder.BuildScene(doc);
}

GameObject* Content::LoadTemplate(std::string_view path, LoadErrors& errors) {
    const std::string key(path);
    if (auto it = templates_.find(key); it != templates_.end()) return it->second.root;
    // If template A holds B and B holds A, the inner request for A finds its path here, as A is
    // cached only once it is complete.
    if (loading_.count(key)) {
        errors.Add(key + ": the template refers to itself");
        return nullptr;
    }
    const json* doc = ReadJson(key, errors);
    if (!doc) return nullptr;
    // Inserted only after the document is read, so the early return above cannot leave the path
    // behind and make later requests look circular.
    loading_.insert(key);
    Template t;
    t.holder = std::make_unique<Scene>("template:" + key, false);
    SceneBuilder builder(*this, key, *t.holder, errors);
    t.root = builder.BuildTemplate(*doc);
    loading_.erase(key);
    if (!t.root) return nullptr;
    GameObject* root = t.root;
    SceneLinks::Keep(*root, builder.TakeLinks());
    // Moving the Template moves ownership of the holder scene, not the scene itself, so `root`
    // stays valid.
    templates_[key] = std::move(t);
    return root;
}

// JSON files are loaded by the type they name, others by their extension. The caller gets a
// pointer to the shared cached asset and does not own it.
Object* Content::LoadAsset(std::string_view path, LoadErrors& errors) {
    const std::string key(path);
    if (auto it = assets_.find(key); it != assets_.end()) return it->second.get();
    if (!SafeRelative(path)) {
        errors.Add(key + ": not a path inside the content folder");
        return nullptr;
    }
    if (loading_.count(key)) {
        errors.Add(key + ": the asset refers to itself");
        return nullptr;
    }
    const std::string ext = std::filesystem::path(key).extension().string();
    AssetLoadContext ctx(*this, key, errors);
    std::unique_ptr<Asset> asset;
    // From here each branch runs on to the erase below; an early return in between would leave the
    // path marked as loading.
    loading_.insert(key);
    if (ext == ".json") {
        const json* doc = ReadJson(key, errors);
        if (doc) {
            if (!doc->is_object() || !doc->contains("type") || !(*doc)["type"].is_string()) {
                ctx.Error("/", "an asset file names its \"type\"");
            } else {
                const std::string typeName = (*doc)["type"].get<std::string>();
                const TypeInfo* type = TypeRegistry::Get().Find(typeName);
                AssetSource src{key, doc, nullptr};
                // A type's own loader comes first; setting registered fields from the keys is the
                // fallback for types without one.
                if (const AssetLoader* loader = FindAssetLoader(typeName)) {
                    asset = (*loader)(src, ctx);
                } else if (type && type->category() == TypeCategory::Asset && type->creatable()) {
                    std::unique_ptr<Object> made = type->Create();
                    // The downcast rests on the category test above.
                    asset.reset(static_cast<Asset*>(made.release()));
                    ctx.ApplyFields(*asset, *doc, {"type"});
                } else {
                    ctx.Error("/", "unknown asset type \"" + typeName + "\"");
                }
            }
        }
    } else if (const AssetLoader* loader = FindAssetLoader(ext)) {
        std::string bytes;
        if (std::string why; !ReadFile(root_, key, bytes, why)) {
            ctx.Error("/", "cannot read the file (" + why + ")");
        } else {
            AssetSource src{key, nullptr, &bytes};
            asset = (*loader)(src, ctx);
        }
    } else {
        ctx.Error("/", "no loader for files of type \"" + ext + "\"");
    }
    loading_.erase(key);
    // The asset can be null without ctx having failed, for example when ReadJson reported the
    // error itself, so both are tested.
    if (!asset || ctx.failed()) return nullptr;
    asset->assetPath_ = key;
    Object* out = asset.get();
    assets_[key] = std::move(asset);
    return out;
}

LoadErrors Content::ValidateAll() {
    LoadErrors errors;
    // Comes first so that the project's layer names and tags are set before any scene is built.
    LoadProject(errors);
    if (!project_.firstScene.empty() && !SceneExists(project_.firstScene))
        errors.Add("project.json: /firstScene: no scene \"" + project_.firstScene + "\"");
    for (const auto& name : SceneNames()) {
        // Each scene is built into a scratch one that is gone at the end of the turn; only the
        // errors remain.
        Scene scratch("validate:" + name, false);
        BuildScene(name, scratch, errors);
    }
    std::error_code ec;
    for (const char* dir : {"prefabs", "assets"}) {
        // If the folder cannot be opened, the iterator starts at the end and the folder is skipped
        // without an error.
        for (auto it = std::filesystem::recursive_directory_iterator(root_ / dir, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            std::error_code fileError;
            if (!it->is_regular_file(fileError)) continue;
            const std::string rel = std::filesystem::relative(it->path(), root_, fileError).generic_string();
            if (fileError || rel.empty()) continue;
            if (std::string(dir) == "prefabs") {
                if (it->path().extension() != ".json") continue;
                // Checked on its own: its absolute paths are only checked for form here.
                Scene scratch("validate:" + rel, false);
                const json* doc = ReadJson(rel, errors);
                if (doc) {
                    SceneBuilder builder(*this, rel, scratch, errors, false);
                    builder.BuildTemplate(*doc);
                }
            } else if (it->path().extension() == ".json" || FindAssetLoader(it->path().extension().string())) {
                // Files with neither a .json extension nor a registered loader are passed over, so
                // other files may lie among the assets.
                LoadAsset(rel, errors);
            }
        }
    }
    // A file read twice reports its errors twice; keep each once.
    LoadErrors unique;
    // Appending on first sight keeps the errors in the order they were found.
    for (const std::string& e : errors)
        if (std::find(unique.begin(), unique.end(), e) == unique.end()) unique.Add(e);
    return unique;
}

}  // namespace engine
