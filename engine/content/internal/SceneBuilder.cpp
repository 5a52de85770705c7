/*
 * Creates game objects from JSON descriptions, for whole scenes and for templates. BuildObject
 * makes one object, its components and then its children by recursion; where a description names a
 * template, ExpandInstance first merges the template's JSON with the instance's changes, and the
 * result is built like any other description. Component fields go to the parser, which queues
 * object paths, so a build is complete only after FinishScene or the end of BuildTemplate has
 * resolved them.
 */
#include "engine/content/internal/SceneBuilder.h"

#include <optional>

#include "engine/content/Content.h"
#include "engine/core/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Quat.h"

namespace engine {

using nlohmann::json;

namespace {

// Depth counts every parent level, not just templates. An instance at depth 32 is still expanded
// and one at 33 is refused, which ends a template that holds itself among its children.
constexpr int kMaxDepth = 32;
// BuildObject reports any key that is not in this list, so a new key has to be added here as well
// as handled there.
const char* const kObjectKeys[] = {"name", "tag", "layer", "active", "position", "rotation", "scale",
                                   "components", "children", "prefab", "overrides", "addComponents",
                                   "addChildren", "__relativeRoot"};
// The keys an instance may set directly over its template, and the plain keys allowed inside an
// override.
const char* const kPlacementKeys[] = {"name", "tag", "layer", "active", "position", "rotation", "scale"};

bool IsObjectKey(const std::string& k) {
    for (const char* o : kObjectKeys)
        if (k == o) return true;
    return false;
}

// The text under `key` of an object description, or `fallback` when there is none.
std::string TextOf(const json& desc, const char* key, const std::string& fallback) {
    if (!desc.is_object() || !desc.contains(key) || !desc[key].is_string()) return fallback;
    return desc[key].get<std::string>();
}

// The child description named `name` inside `desc`, or null.
json* FindChild(json& desc, const std::string& name) {
    if (!desc.is_object() || !desc.contains("children")) return nullptr;
    for (auto& c : desc["children"])
        if (c.is_object() && TextOf(c, "name", std::string()) == name) return &c;
    return nullptr;
}

// Walks child names from `root`: "Arm/Hand" finds the child "Arm", then "Hand" inside it. The
// first child with a matching name is taken at each level; null means that a part was not found.
json* FindByPath(json& root, const std::string& path) {
    json* cur = &root;
    size_t start = 0;
    while (cur && start < path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        cur = FindChild(*cur, part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return cur;
}

// "AudioSource[1]" -> ("AudioSource", 1); false when the index is not a number.
bool SplitIndexed(const std::string& key, std::string& type, size_t& index) {
    auto open = key.find('[');
    type = key;
    index = 0;
    // A key without a closed bracket is taken whole as a type name, with index 0.
    if (open == std::string::npos || key.back() != ']') return true;
    const std::string digits = key.substr(open + 1, key.size() - open - 2);
    // Four digits at most keep std::stoul from overflowing. For "AudioSource[1]" the bracket is at
    // 11 of 14 characters, so 14 - 11 - 2 leaves one digit.
    if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    type = key.substr(0, open);
    index = std::stoul(digits);
    return true;
}

// Appends the items of `list` (a JSON list) to `desc[key]`; false when either is no list.
bool Append(json& desc, const char* key, const json& list) {
    if (!list.is_array() || (desc.contains(key) && !desc[key].is_array())) return false;
    // A missing key starts as null here and becomes an array with the first push_back.
    for (const auto& item : list) desc[key].push_back(item);
    return true;
}

}  // namespace

SceneBuilder::SceneBuilder(Content& content, std::string file, Scene& scene, LoadErrors& errors,
                           bool checkRequired)
    : content_(content), scene_(scene), parser_(content, std::move(file), errors), checkRequired_(checkRequired) {
    parser_.AllowScenePaths();
}

// Does in one go the same three steps that SceneBuild spreads over frames.
bool SceneBuilder::BuildScene(const json& doc) {
    if (!BeginScene(doc)) return false;
    for (size_t i = 0; i < doc["objects"].size(); ++i) BuildRoot(doc, i);
    return FinishScene();
}

// Only a wrong overall shape stops the build. Unknown keys are reported and building goes on, so
// that mistakes in the objects show up in the same load.
bool SceneBuilder::BeginScene(const json& doc) {
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        Error("/", "a scene file is {\"objects\": [...]}");
        return false;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "objects") Error("/", "unknown key \"" + it.key() + "\"");
    return true;
}

// The document must have passed BeginScene and `index` must lie within its "objects"; neither is
// tested again.
void SceneBuilder::BuildRoot(const json& doc, size_t index) { BuildObject(doc["objects"][index], nullptr, nullptr, 0); }

// Call once after the last root: an earlier root may refer by path to an object in a later one.
bool SceneBuilder::FinishScene() {
    parser_.ResolveDeferred(scene_);
    return !parser_.failed();
}

// Builds a template's object tree in the scene. The document is copied so that the root can be
// marked as the start of relative paths, while absolute paths are kept as links. After a failure
// the result is null, though objects already made remain in the scene.
GameObject* SceneBuilder::BuildTemplate(const json& doc) {
    parser_.LinkAbsolutePaths();
    json rooted = doc;
    if (rooted.is_object()) rooted["__relativeRoot"] = true;
    GameObject* root = BuildObject(rooted, nullptr, nullptr, 0);
    parser_.ResolveDeferred(scene_);
    return parser_.failed() ? nullptr : root;
}

// Writes into `out` the template's description with the instance's changes laid over it: placement
// keys first, then overrides, then additions. `out` is meant for use only when the result is true;
// single bad overrides are reported and skipped without making it false.
bool SceneBuilder::ExpandInstance(const json& instance, json& out, const std::string& where, int depth) {
    const std::string file = instance["prefab"].get<std::string>();
    LoadErrors errors;
    const json* prefab = content_.ReadJson(file, errors);
    if (!prefab) {
        Error(where, "cannot read template \"" + file + "\"");
        return false;
    }
    if (depth > kMaxDepth) {
        Error(where, "templates nest too deep (a template that contains itself?)");
        return false;
    }
    // Works on a copy, so the changes reach this instance and not the template document that other
    // instances read.
    out = *prefab;
    if (!out.is_object()) {
        Error(where, "template \"" + file + "\" is not an object description");
        return false;
    }
    for (const char* k : kPlacementKeys)
        if (instance.contains(k)) out[k] = instance[k];
    // Paths written inside the template then start at this instance's own root, so two instances
    // do not refer to each other's objects.
    out["__relativeRoot"] = true;
    if (instance.contains("overrides")) {
        const json& overrides = instance["overrides"];
        if (!overrides.is_object()) {
            Error(where + ".overrides", "expected {\"relative/path\": {...}}");
            return false;
        }
        // JSON objects iterate in sorted key order, so "Arm" is handled before "Arm/Hand". If the
        // first renames the object, the path of the second must use the new name.
        for (auto it = overrides.begin(); it != overrides.end(); ++it) {
            // An empty path or "." means the template's root. As the placement keys are already
            // copied, a root override wins over the same key on the instance.
            json* target = it.key().empty() || it.key() == "." ? &out : FindByPath(out, it.key());
            const std::string ow = where + ".overrides[\"" + it.key() + "\"]";
            if (!target) {
                Error(ow, "no object \"" + it.key() + "\" in template \"" + file + "\"");
                continue;
            }
            if (!it->is_object()) {
                Error(ow, "expected {\"key\": value}");
                continue;
            }
            for (auto ov = it->begin(); ov != it->end(); ++ov) {
                if (ov.key() == "components") {
                    if (!ov->is_object()) {
                        Error(ow + ".components", "expected {\"Type\": {\"field\": value}}");
                        continue;
                    }
                    for (auto comp = ov->begin(); comp != ov->end(); ++comp) {
                        std::string typeName;
                        size_t index = 0;
                        if (!SplitIndexed(comp.key(), typeName, index) || !comp->is_object()) {
                            Error(ow + ".components." + comp.key(), "expected \"Type\" or \"Type[n]\" with {\"field\": value}");
                            continue;
                        }
                        json* found = nullptr;
                        // Counts only components of the wanted type. In AudioSource, Light,
                        // AudioSource the key "AudioSource[1]" skips the first, passes the light
                        // without counting it, and finds the third.
                        size_t seen = 0;
                        if (target->contains("components"))
                            for (auto& c : (*target)["components"])
                                if (TextOf(c, "type", std::string()) == typeName && seen++ == index) {
                                    found = &c;
                                    break;
                                }
                        if (!found) {
                            Error(ow + ".components." + comp.key(), "the template has no such component");
                            continue;
                        }
                        // Each named field replaces the template's whole value, so a nested struct
                        // is not merged member by member; fields not named keep what the template
                        // says.
                        for (auto field = comp->begin(); field != comp->end(); ++field) (*found)[field.key()] = *field;
                    }
                } else if (ov.key() == "addComponents" || ov.key() == "addChildren") {
                    if (!Append(*target, ov.key() == "addComponents" ? "components" : "children", *ov))
                        Error(ow + "." + ov.key(), "expected a list");
                } else if (std::find(std::begin(kPlacementKeys), std::end(kPlacementKeys), ov.key()) !=
                           std::end(kPlacementKeys)) {
                    (*target)[ov.key()] = *ov;
                } else {
                    Error(ow + "." + ov.key(), "unknown override key");
                }
            }
        }
    }
    // Added after the overrides, so an override path cannot reach a child that the instance itself
    // adds.
    const std::pair<const char*, const char*> additions[] = {{"addComponents", "components"}, {"addChildren", "children"}};
    for (const auto& [key, list] : additions)
        if (instance.contains(key) && !Append(out, list, instance[key])) Error(where + "." + key, "expected a list");
    return true;
}

// Returns null only when there is no usable description or the template cannot be expanded. Other
// mistakes are reported and the object is still built, so its children get checked too.
// `relativeRoot` is passed down and changes where an object is marked as a template root.
GameObject* SceneBuilder::BuildObject(const json& descIn, Transform* parent, GameObject* relativeRoot, int depth) {
    const std::string parentPath = parent ? parent->gameObject().path() : std::string();
    if (!descIn.is_object()) {
        Error(parentPath + "/?", "an object description must be a JSON object");
        return nullptr;
    }
    // Holds the merged description of an instance; `desc` points into it, so it has to live until
    // the children are built.
    json expanded;
    const json* desc = &descIn;
    // Restores the place that messages name when an instance's objects are done.
    struct SourceGuard {
        FieldParser& parser;
        std::string outer;
        ~SourceGuard() { parser.SetSource(outer == parser.file() ? std::string() : outer); }
    };
    // Filled only for an instance. Its destructor runs when this function returns, after the
    // children, so everything inside reports the template as its source.
    std::optional<SourceGuard> instanceSource;
    if (descIn.contains("prefab")) {
        const std::string where = parentPath + "/" + TextOf(descIn, "name", "?");
        if (!descIn["prefab"].is_string()) {
            Error(where, "\"prefab\" must name a template file");
            return nullptr;
        }
        if (!ExpandInstance(descIn, expanded, where, depth)) return nullptr;
        desc = &expanded;
        // What goes wrong inside is in the template's file; the instance says where it is used.
        instanceSource.emplace(SourceGuard{parser_, parser_.source()});
        // This has to come after the emplace: the temporary guard passed to it also sets the
        // source when it is destroyed, and would undo this text.
        parser_.SetSource(descIn["prefab"].get<std::string>() + " (instance " + where + " in " +
                          instanceSource->outer + ")");
    }
    const std::string name = TextOf(*desc, "name", "GameObject");
    const std::string where = parentPath + "/" + name;
    for (auto it = desc->begin(); it != desc->end(); ++it)
        if (!IsObjectKey(it.key())) Error(where, "unknown key \"" + it.key() + "\"");
    if (desc->contains("name") && !(*desc)["name"].is_string()) Error(where + ".name", "expected a name");

    GameObject& obj = scene_.CreateObject(name, parent);
    // Relative paths start at the root of the template they were written in; outside
    // templates they start at the scene root (relativeRoot null).
    if (desc->contains("__relativeRoot")) {
        if (!(*desc)["__relativeRoot"].is_boolean()) Error(where + ".__relativeRoot", "expected true or false");
        else if ((*desc)["__relativeRoot"].get<bool>()) relativeRoot = &obj;
    }

    if (desc->contains("tag")) {
        const json& t = (*desc)["tag"];
        if (!t.is_string()) Error(where + ".tag", "expected a tag name");
        else if (!content_.project().HasTag(t.get<std::string>())) Error(where + ".tag", "unknown tag \"" + t.get<std::string>() + "\"");
        else obj.SetTag(t.get<std::string>());
    }
    if (desc->contains("layer")) {
        const json& l = (*desc)["layer"];
        // Both an unknown name and an unusable number end up as -1, so the single range test below
        // covers them. Numbers from 0 to 31 are accepted, one for each bit of a layer mask.
        int layer = -1;
        if (l.is_string()) layer = LayerMask::NameToLayer(l.get<std::string>());
        else if (!IntOf(l, layer)) layer = -1;
        if (layer < 0 || layer > 31) Error(where + ".layer", "unknown layer " + l.dump());
        else obj.SetLayer(layer);
    }
    if (desc->contains("active")) {
        if (!(*desc)["active"].is_boolean()) Error(where + ".active", "expected true or false");
        else obj.SetActive((*desc)["active"].get<bool>());
    }
    float v[3];
    if (desc->contains("position")) {
        if (ParseVec((*desc)["position"], v, 3)) obj.transform().SetLocalPosition({v[0], v[1], v[2]});
        else Error(where + ".position", "expected [x, y, z]");
    }
    if (desc->contains("rotation")) {
        if (ParseVec((*desc)["rotation"], v, 3)) obj.transform().SetLocalRotation(Quat::Euler(v[0], v[1], v[2]));
        else Error(where + ".rotation", "expected Euler angles [x, y, z]");
    }
    if (desc->contains("scale")) {
        if (ParseVec((*desc)["scale"], v, 3)) obj.transform().SetLocalScale({v[0], v[1], v[2]});
        else Error(where + ".scale", "expected [x, y, z]");
    }
    // Components are added before the children are built. Their paths to children still work,
    // because they are only looked up at the end.
    if (desc->contains("components")) AddComponents(obj, (*desc)["components"], relativeRoot);
    if (desc->contains("children")) {
        if (!(*desc)["children"].is_array()) Error(where + ".children", "expected a list of objects");
        else
            for (const auto& child : (*desc)["children"])
                BuildObject(child, &obj.transform(), relativeRoot, depth + 1);
    }
    return &obj;
}

// Adds components in list order. A bad entry is reported and skipped, and the rest are still
// added.
void SceneBuilder::AddComponents(GameObject& obj, const json& list, GameObject* relativeRoot) {
    const std::string where = obj.path();
    if (!list.is_array()) {
        Error(where + ".components", "expected a list of components");
        return;
    }
    for (const auto& desc : list) {
        if (!desc.is_object() || !desc.contains("type") || !desc["type"].is_string()) {
            Error(where, "a component needs a \"type\"");
            continue;
        }
        const std::string typeName = desc["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Get().Find(typeName);
        // A registered name is not enough: the type must be a component and one that can be
        // created from a file.
        if (!type || type->category() != TypeCategory::Component || !type->creatable()) {
            Error(where + "/" + typeName, "unknown component type");
            continue;
        }
        Component& c = obj.AddComponent(*type);
        if (desc.contains("enabled")) {
            if (desc["enabled"].is_boolean()) c.SetEnabled(desc["enabled"].get<bool>());
            else Error(where + "/" + typeName + ".enabled", "expected true or false");
        }
        // "type" and "enabled" were dealt with above, so they are skipped here and not looked up
        // as fields.
        parser_.Apply(c, *type, desc, {"type", "enabled"}, where + "/" + typeName, relativeRoot, checkRequired_);
    }
}

}  // namespace engine
