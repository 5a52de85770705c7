#pragma once
// The objective arrow: rides just above the player and points at the package while it is
// shown, then at the delivery zone; hidden once neither is shown.
#include <glm/vec3.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

class ObjectiveindicatorScript : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ObjectiveindicatorScript>& t);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::GameObject> playerGameobject;
    engine::Ref<engine::GameObject> collectPackageLocation;
    engine::Ref<engine::GameObject> deliverPackageLocation;
    engine::Ref<engine::GameObject> childArrow;  // the active object named "Arrow" at the start
    glm::vec3 indicatiorPosition{0.0f};
};
