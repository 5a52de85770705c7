#pragma once
// Shows a marker where the first finger went down and hides it when that finger lifts.
// The touch position is divided by 1.7 into the marker's canvas units, so the marker's
// canvas should draw 1.7 pixels per unit for it to sit under the finger.
#include <glm/vec3.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

class UITouch : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<UITouch>& t);

protected:
    void Update() override;

private:
    engine::Ref<engine::RectTransform> uiTouchButton;  // the marker
    glm::vec3 position{0.0f};                          // the latest scaled touch position, z 0
};
