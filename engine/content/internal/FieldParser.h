#pragma once
// Sets registered fields from JSON values (loader-internal). References by scene path
// wait until the whole scene is built, then resolve.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/JsonValues.h"
#include "engine/content/internal/SceneLinks.h"
#include "engine/core/LoadErrors.h"
#include "engine/core/Object.h"

namespace engine {

class Content;
class GameObject;
class Scene;
class TypeInfo;
struct FieldInfo;
struct ValueType;

class FieldParser {
public:
    FieldParser(Content& content, std::string file, LoadErrors& errors)
        : content_(content), file_(std::move(file)), errors_(errors) {}

    // Sets the fields of `obj` from `desc`'s keys except `skip`. `where` is the object path
    // plus "/Type" used in messages; `relativeRoot` is where relative paths start (null:
    // the scene root).
    void Apply(Object& obj, const TypeInfo& type, const nlohmann::json& desc, const std::vector<std::string>& skip,
               const std::string& where, GameObject* relativeRoot, bool checkRequired);
    // Paths to scene objects are allowed (scenes and templates, not asset files).
    void AllowScenePaths() { scenePaths_ = true; }
    // Absolute paths name objects of the scene a copy is made in (templates): they are
    // checked for form and kept as links (SceneLinks.h), not looked up.
    void LinkAbsolutePaths() { linkAbsolute_ = true; }
    // Resolves the path references gathered so far against `scene`, then runs the content
    // rules of every object whose fields were set.
    void ResolveDeferred(Scene& scene);
    // The links kept since the last call.
    std::vector<SceneLink> TakeLinks() { return std::move(links_); }
    void RunChecks();

    void Error(const std::string& where, const std::string& reason);
    bool failed() const { return failed_; }
    const std::string& file() const { return file_; }
    // What messages name as the place of a mistake: the file, or while a template instance
    // is built, the template file and the instance (empty: back to the file).
    void SetSource(std::string source) { source_ = std::move(source); }
    const std::string& source() const { return source_.empty() ? file_ : source_; }

private:
    struct Deferred {
        Object* owner;
        ObjectHandle ownerHandle;
        const ValueType* value;  // null: a call target
        void* slot;
        std::string path;
        GameObject* relativeRoot;
        std::string where;
        std::string source;
    };
    void ApplyField(Object& obj, const TypeInfo& type, const std::string& key, const nlohmann::json& value,
                    const std::string& where, GameObject* relativeRoot, bool checkRequired);
    static bool HasMembersOf(const TypeInfo& type, const std::string& key);
    // True when `desc` sets the field `name` ("outer.inner" looks inside "outer").
    static bool Holds(const nlohmann::json& desc, std::string_view name);
    void ParseValue(const ValueType& v, void* slot, const nlohmann::json& j, const std::string& where,
                    GameObject* relativeRoot, Object& owner);
    void ParseRef(const ValueType& v, void* slot, const nlohmann::json& j, const std::string& where,
                  GameObject* relativeRoot, Object& owner);
    void ParseCalls(void* slot, const nlohmann::json& j, const std::string& where, GameObject* relativeRoot,
                    Object& owner);
    void KeepLink(const Deferred& d);
    bool AssignTarget(const ValueType& v, void* slot, Object* target, const std::string& where,
                      const std::string& label);

    Content& content_;
    std::string file_;
    std::string source_;
    LoadErrors& errors_;
    std::vector<Deferred> deferred_;
    struct Checked {
        Object* obj;
        ObjectHandle handle;
        const TypeInfo* type;
        std::string where;
        std::string source;
    };
    std::vector<Checked> checked_;
    bool failed_ = false;
    bool scenePaths_ = false;
    bool linkAbsolute_ = false;
    std::vector<SceneLink> links_;
};

}  // namespace engine
