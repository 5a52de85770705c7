#pragma once
// Describes what stands in front of the player with at most two rays: forward from the
// player, and, on a hit, down onto the obstacle's top. Keeps no state between scans.
#include <glm/vec3.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "game/parkour/ObstacleHitData.h"

// The downward ray's offset for a player facing `forward`: y stays up, z goes along the
// facing and x to its right (a player facing +z gets the offset as it stands).
glm::vec3 VerticalOffsetFacing(glm::vec3 offset, glm::vec3 forward);

class EnvironmentScanner : public engine::Component {
public:
    ObstacleHitData ObstacleCheck();

    static void Reflect(engine::TypeBuilder<EnvironmentScanner>& t);

private:
    glm::vec3 rayOffsetObs{0.0f};       // world axes, added to the player's position
    float forwardRayLength = 0.0f;      // units
    engine::LayerMask layerMaskRaycast;
    glm::vec3 rayOffsetVerticle{0.0f};  // added to the forward hit point; x and z turn with the facing
    float upwardRayLength = 0.0f;       // units; limits the ray that points down
};
