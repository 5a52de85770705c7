#pragma once
// Turns one node (a head, a chest) to look at a target, blended with the node's own
// rotation by a weight: head look, aim pose. Applied after the animators in frame step 5,
// every frame, from the rotation the node had when the rig first posed it.
#include <glm/gtc/quaternion.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace engine {

class Rig : public Component {
public:
    float weight = 1.0f;       // 0: the node keeps its own rotation; 1: its forward points at the target
    Ref<GameObject> aimNode;   // the node that turns
    Ref<GameObject> target;    // what it looks at

    static void Reflect(TypeBuilder<Rig>& t);

    // Poses the aim node for this frame; the animation system calls it.
    void Apply();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    Ref<GameObject> restOf_;  // the node whose own rotation `rest_` is
    glm::quat rest_{1.0f, 0.0f, 0.0f, 0.0f};
    int registryIndex_ = -1;
};

}  // namespace engine
