#pragma once
// One parkour move as a data asset: the animator state that plays it, which obstacles it
// fits (an optional tag and a band of heights), whether the player turns to the obstacle,
// and how a body part is pinned to the obstacle's top. Its check also stores the point to
// match and the facing to turn to, for the move about to play.
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/AvatarTarget.h"
#include "engine/content/Asset.h"
#include "engine/core/TypeBuilderFwd.h"
#include "game/parkour/ObstacleHitData.h"

namespace engine {
class Transform;
}

class ParkourAction : public engine::Asset {
public:
    // Whether the move fits this scan; writes MatchPos and TargetRotation on the way.
    virtual bool CheckIfPossible(ObstacleHitData hitData, engine::Transform& player);

    const std::string& AnimeName() const { return animeName; }
    bool RotateToObstacle() const { return rotateToObstacle; }
    bool EnableTargetMatching() const { return enableTargetMatching; }
    engine::AvatarTarget MatchBodyParts() const { return matchBodyParts; }
    float MatchStartTime() const { return matchStartTime; }
    float TargetMatchTime() const { return targetMatchTime; }
    glm::vec3 MatchingPositionWeight() const { return matchingPositionWeight; }
    float PostAtionDelay() const { return postActionDelay; }

    static void Reflect(engine::TypeBuilder<ParkourAction>& t);

private:
    std::string animeName;
    std::string obstacleTag;
    float minHeight = 0.0f;  // units, inclusive
    float maxHeight = 0.0f;  // units, inclusive
    bool rotateToObstacle = false;
    // Target Matching Variables
    bool enableTargetMatching = true;

protected:
    engine::AvatarTarget matchBodyParts = engine::AvatarTarget::Root;

private:
    float matchStartTime = 0.0f;   // normalized time in the move's state
    float targetMatchTime = 0.0f;  // normalized time
    glm::vec3 matchingPositionWeight{0.0f};  // per axis, 0 to 1
    float postActionDelay = 0.0f;  // seconds

public:
    // Run-time values of the latest check that passed the tag test; not saved.
    glm::vec3 MatchPos{0.0f};                        // world point the body part is matched to
    glm::quat TargetRotation{0.0f, 0.0f, 0.0f, 0.0f};  // facing toward the obstacle
    bool Mirror = false;                             // play the move mirrored
};
