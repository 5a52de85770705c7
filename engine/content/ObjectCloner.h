#pragma once
// Copies a game object hierarchy: objects, placements and every registered field of every
// component. References that point inside the copied hierarchy are pointed at the copy.
// A template's absolute object paths are looked up in the copy's scene, at every copy and
// refill; one that finds nothing logs an error and stays absent (Content::LoadTemplate).
#include <memory>

namespace engine {

class GameObject;
class Scene;
class Transform;

class ObjectCloner {
public:
    // The copy is made in `scene` (under `parent` when given) without callbacks; the
    // caller brings it to life when the scene is live.
    static GameObject& Clone(const GameObject& original, Scene& scene, Transform* parent);
    // Makes an earlier copy of `original` like the template again: names, tags, layers,
    // active flags below the root, local placements below the root, and every registered
    // field, with references inside the hierarchy pointed at the copy. Allocates nothing
    // once it has met a hierarchy this large. False (and the copy unchanged) when the
    // copy's objects or components no longer match the template's.
    static bool Refill(const GameObject& original, GameObject& copy);

private:
    struct State;
    static GameObject& CopyObjects(const GameObject& src, Scene& scene, Transform* parent, State& state);
};

}  // namespace engine
