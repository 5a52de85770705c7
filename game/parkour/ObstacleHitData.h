#pragma once
// What an obstacle scan found: the forward ray's hit and, after a forward hit, the
// downward ray's hit onto the obstacle's top. A default record is all zero.
#include "engine/physics/RaycastHit.h"

struct ObstacleHitData {
    bool forwardHitFound = false;
    engine::RaycastHit raycastHitInfo;
    bool foundVerticalHit = false;
    engine::RaycastHit raycastHitInfoVertical;
};
