#pragma once
// Copies a game object hierarchy: objects, placements and every registered field of every
// component. References that point inside the copied hierarchy are pointed at the copy.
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

private:
    struct State;
    static GameObject& CopyObjects(const GameObject& src, Scene& scene, Transform* parent, State& state);
};

}  // namespace engine
