#pragma once
// Walks the CharacterMover of its object at a fixed velocity with gravity, after every
// frame's updates. A development aid for sandbox scenes and benchmarks.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;
class CharacterMover;

class MoverDriver : public Component {
public:
    glm::vec3 velocity{0.0f};  // horizontal walking velocity, units per second
    float gravity = -9.81f;    // units per second squared

    static void Reflect(TypeBuilder<MoverDriver>& t);

protected:
    void LateUpdate() override;

private:
    float fallSpeed_ = 0.0f;  // units per second, negative downward
};

}  // namespace engine
