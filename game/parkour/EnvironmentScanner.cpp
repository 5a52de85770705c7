#include "game/parkour/EnvironmentScanner.h"

#include "engine/core/DebugDraw.h"
#include "engine/core/Reflection.h"
#include "engine/math/Vec.h"
#include "engine/physics/Physics.h"

// The downward ray's offset keeps its height and its size, but its horizontal part turns
// with the player's facing: in fixed world axes, a step of +z onto the top of an obstacle
// became a step off its face whenever the player faced -z, and no move could fit there.
glm::vec3 VerticalOffsetFacing(glm::vec3 offset, glm::vec3 forward) {
    const glm::vec3 flatForward = engine::Vec::Normalized(glm::vec3(forward.x, 0.0f, forward.z));
    const glm::vec3 flatRight(flatForward.z, 0.0f, -flatForward.x);
    return flatRight * offset.x + glm::vec3(0.0f, offset.y, 0.0f) + flatForward * offset.z;
}

ObstacleHitData EnvironmentScanner::ObstacleCheck() {
    ObstacleHitData hitData{};
    const glm::vec3 rayOrigin = transform().position() + rayOffsetObs;
    const glm::vec3 forward = transform().forward();
    hitData.forwardHitFound =
        engine::Physics::Raycast(rayOrigin, forward, hitData.raycastHitInfo, forwardRayLength, layerMaskRaycast);
    if (!hitData.forwardHitFound) hitData.raycastHitInfo = engine::RaycastHit{};
    engine::Debug::DrawRay(rayOrigin, forward * forwardRayLength,
                           hitData.forwardHitFound ? glm::vec4(1, 0, 0, 1) : glm::vec4(1, 1, 1, 1));

    if (hitData.forwardHitFound) {
        const glm::vec3 verticalOrigin = hitData.raycastHitInfo.point + VerticalOffsetFacing(rayOffsetVerticle, forward);
        const glm::vec3 down = -transform().up();
        hitData.foundVerticalHit = engine::Physics::Raycast(verticalOrigin, down, hitData.raycastHitInfoVertical,
                                                            upwardRayLength, layerMaskRaycast);
        if (!hitData.foundVerticalHit) hitData.raycastHitInfoVertical = engine::RaycastHit{};
        engine::Debug::DrawRay(verticalOrigin, down * upwardRayLength, glm::vec4(1, 0, 0, 1));
    }
    return hitData;
}

void EnvironmentScanner::Reflect(engine::TypeBuilder<EnvironmentScanner>& t) {
    using engine::Need;
    t.Field("rayOffsetObs", &EnvironmentScanner::rayOffsetObs, Need::Required)
        .Field("forwardRayLength", &EnvironmentScanner::forwardRayLength, Need::Required)
        .Field("layerMaskRaycast", &EnvironmentScanner::layerMaskRaycast, Need::Required)
        .Field("rayOffsetVerticle", &EnvironmentScanner::rayOffsetVerticle, Need::Required)
        .Field("upwardRayLength", &EnvironmentScanner::upwardRayLength, Need::Required);
}

COURIER_TYPE(EnvironmentScanner)
