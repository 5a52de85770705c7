#pragma once
// The orbit camera of the simple controller pair: turns by the named axes "Camera X" (yaw)
// and "Camera Y" (pitch, kept between -6 and 45 degrees) and sits 3 units behind a pivot
// beside its target. It hides and locks the cursor, so the mouse only turns it.
#include <glm/gtc/quaternion.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

class CamerController : public engine::Component {
public:
    // The camera's yaw alone, for walking relative to the view.
    glm::quat PlanarRotation() const;

    static void Reflect(engine::TypeBuilder<CamerController>& t);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::GameObject> playerPositionT;  // what the camera orbits
    float framingOffsetX = 0.0f;     // pivot offset from the target along world x, units
    float framingOffsetY = 0.0f;     // pivot offset from the target along world y, units
    float framingSpeed = 1.0f;       // factor on both axes
    float framingRotationX = 1.0f;   // factor on the pitch
    float framingRotationY = 1.0f;   // factor on the yaw
    float mouseInputRotY = 0.0f;     // yaw, degrees, never wrapped
    float mouseInputRotX = 0.0f;     // pitch, degrees, -6 to 45
    bool invertX = false;            // flips the pitch
    bool invertY = false;            // flips the yaw
    float invertXValue = 0.0f;       // -1 when invertX, else 1
    float invertYValue = 0.0f;       // -1 when invertY, else 1
};
