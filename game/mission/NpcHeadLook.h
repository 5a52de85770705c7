#pragma once
// Turns an NPC's head toward a point by moving its head-aim rig's target there; the rig's
// weight fades in after the first look and stays.
#include <glm/vec3.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace engine {
class Rig;
}

class NpcHeadLook : public engine::Component {
public:
    // Moves the aim target to the world position and switches the head look on for good.
    void LookAtPosition(glm::vec3 lookAtPos);

    static void Reflect(engine::TypeBuilder<NpcHeadLook>& t);

protected:
    void Update() override;

private:
    engine::Ref<engine::Rig> rig;
    engine::Ref<engine::GameObject> headLookTransform;  // the rig's aim target
    bool isLookingAtPosition = false;
};
