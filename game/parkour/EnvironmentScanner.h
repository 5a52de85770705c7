#pragma once
// Describes what stands in front of the player with at most two rays: forward from the
// player, and, on a hit, down onto the obstacle's top. Keeps no state between scans.
#include <glm/vec3.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "game/parkour/ObstacleHitData.h"

class EnvironmentScanner : public engine::Component {
public:
    ObstacleHitData ObstacleCheck();

    static void Reflect(engine::TypeBuilder<EnvironmentScanner>& t);

private:
    glm::vec3 rayOffsetObs{0.0f};       // world axes, added to the player's position
    float forwardRayLength = 0.0f;      // units
    engine::LayerMask layerMaskRaycast;
    glm::vec3 rayOffsetVerticle{0.0f};  // world axes, added to the forward hit point
    float upwardRayLength = 0.0f;       // units; limits the ray that points down
};
