#pragma once
// Moving an object the way its body allows: through its character mover while that is
// enabled, otherwise by placing the transform directly. Physics installs the mover-aware
// version at start-up; without it the transform is moved directly. Root motion uses this.
#include <glm/vec3.hpp>

namespace engine {

class GameObject;

using BodyMoveFn = void (*)(GameObject& obj, glm::vec3 worldDelta);
void SetBodyMove(BodyMoveFn fn);
void MoveBody(GameObject& obj, glm::vec3 worldDelta);

}  // namespace engine
