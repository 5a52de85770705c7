/*
 * Decides whether one move suits a scanned obstacle, by tag first and then by height, and prepares
 * the values the move plays with. The same asset carries the settings and these results, so each
 * check that gets past the tag overwrites the last one's.
 */
#include "game/parkour/ParkourAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/math/NumberText.h"
#include "engine/math/Quat.h"

bool ParkourAction::CheckIfPossible(ObstacleHitData hitData, engine::Transform& player) {
    // An empty tag accepts any obstacle.
    if (!obstacleTag.empty()) {
        const engine::GameObject* hit = hitData.raycastHitInfo.gameObject.tryGet();
        if (!hit || hit->tag() != obstacleTag) return false;
    }
    // Measured from the player's own position: a top at y 2.5 with the player at y 1.0 gives 1.5,
    // which fits a band of 1.0 to 1.5.
    const float height = hitData.raycastHitInfoVertical.point.y - player.position().y;
    engine::Log::Info(engine::FloatText(height));
    if (enableTargetMatching) MatchPos = hitData.raycastHitInfoVertical.point;
    // The normal points out of the struck face, so its opposite faces the obstacle.
    if (rotateToObstacle) TargetRotation = engine::Quat::LookRotation(-hitData.raycastHitInfo.normal);
    return height >= minHeight && height <= maxHeight;
}

void ParkourAction::Reflect(engine::TypeBuilder<ParkourAction>& t) {
    using T = ParkourAction;
    t.Field("animeName", &T::animeName, engine::Need::Required)
        .Field("obstacleTag", &T::obstacleTag)
        .Field("minHeight", &T::minHeight)
        .Field("maxHeight", &T::maxHeight)
        .Field("rotateToObstacle", &T::rotateToObstacle)
        .Field("enableTargetMatching", &T::enableTargetMatching)
        .Field("matchBodyParts", &T::matchBodyParts)
        .Field("matchStartTime", &T::matchStartTime)
        .Field("targetMatchTime", &T::targetMatchTime)
        .Field("matchingPositionWeight", &T::matchingPositionWeight)
        .Field("postActionDelay", &T::postActionDelay);
}

COURIER_TYPE(ParkourAction)
