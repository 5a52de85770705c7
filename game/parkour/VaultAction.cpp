/*
 * Adds a choice of side to the common check, stored in the inherited Mirror and matchBodyParts for
 * the coroutine that plays the move.
 */
#include "game/parkour/VaultAction.h"

#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"

bool VaultAction::CheckIfPossible(ObstacleHitData hitData, engine::Transform& player) {
    if (!ParkourAction::CheckIfPossible(hitData, player)) return false;
    // Local coordinates keep the choice independent of how the obstacle is placed or turned.
    engine::Transform* obstacle = hitData.raycastHitInfo.transform();
    const glm::vec3 hitPoint = obstacle ? obstacle->InverseTransformPoint(hitData.raycastHitInfo.point)
                                        : hitData.raycastHitInfo.point;
    // Struck in the obstacle's (+x, +z) or (-x, -z) quarter: mirrored, right hand.
    if ((hitPoint.z < 0.0f && hitPoint.x < 0.0f) || (hitPoint.z > 0.0f && hitPoint.x > 0.0f)) {
        Mirror = true;
        matchBodyParts = engine::AvatarTarget::RightHand;
    } else {
        // Local x 0.3 with z -0.5 lands here, as does a zero on either axis.
        Mirror = false;
        matchBodyParts = engine::AvatarTarget::LeftHand;
    }
    return true;
}

COURIER_DERIVED_TYPE(VaultAction, ParkourAction)
