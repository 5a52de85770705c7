#pragma once
// A camera that creeps forward along its own facing until it is within 5 units of the
// object tagged "VistarigTarget". It never turns: aim it at the target in the scene.
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

class MainCameraScript : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<MainCameraScript>& t);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::GameObject> player;  // the object tagged "VistarigTarget"
    float speed = 5.0f;                      // units per second
};
