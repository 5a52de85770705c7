#pragma once
// A template's fields that name objects of the scene its copies live in (loader-internal).
// An absolute path ("/Player/MinimapCamera") in a template is kept as text and the field
// left absent in the template itself; each copy, fresh or handed out again by a pool,
// points the field at the object at that path in its own scene. When that scene has no
// such object the copy logs an error and the field stays absent, like any removed object.
// A template names its own objects by relative path.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;
struct FieldInfo;

struct SceneLink {
    static constexpr size_t kNoCall = static_cast<size_t>(-1);
    const Component* owner = nullptr;  // the template's component that holds the field
    const FieldInfo* field = nullptr;
    size_t element = 0;                // in a list field, the entry
    size_t call = kNoCall;             // in a list of calls, the call whose target this is
    std::string path;                  // "/Root/Child"
    std::string source;                // the file that wrote the path, for messages
};

class SceneLinks {
public:
    // "/Name" or "/Name/Child/...": a leading slash and no empty name.
    static bool WellFormed(std::string_view path);
    // Fills `link`'s field, element and call with the place of `slot` inside `owner`;
    // false when the slot is none of its registered references or call targets.
    static bool Locate(const Component& owner, const void* slot, SceneLink& link);

    // The links of the template whose root is `root` (none: forgets them).
    static void Keep(const GameObject& root, std::vector<SceneLink> links);
    static void Forget(const GameObject& root);
    // The links of the template `original` belongs to, or null. Allocates nothing.
    static const std::vector<SceneLink>* Of(const GameObject& original);
    // Points the link's field in `copy` (the copy of `link.owner`) at the object at the
    // link's path in `scene`; logs an error and leaves it absent when there is none.
    static void Resolve(const SceneLink& link, Component& copy, const Scene& scene);
};

}  // namespace engine
