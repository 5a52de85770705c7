#pragma once
// A vault: after the common check, where the forward ray struck the obstacle decides
// whether the animation plays mirrored and which hand is matched to the top.
#include "game/parkour/ParkourAction.h"

class VaultAction : public ParkourAction {
public:
    bool CheckIfPossible(ObstacleHitData hitData, engine::Transform& player) override;
};
