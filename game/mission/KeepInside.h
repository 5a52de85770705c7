#pragma once
// A minimap marker, a child of the object it marks: follows that object across the
// ground at its own height, and stays on the edge of the square the minimap shows when
// the object lies farther out. The square is aligned with the world's x and z axes.
#include <glm/vec3.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

class KeepInside : public engine::Component {
public:
    engine::Ref<engine::GameObject> MinimapCam;  // the minimap camera's object
    float MinimapSize = 20.0f;                   // half the square's side, world units

    static void Reflect(engine::TypeBuilder<KeepInside>& t);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    glm::vec3 TempV3{0.0f};
};
