/*
 * Rebuilds its own rotation every frame from the player's yaw alone, with a pitch of 90 degrees to
 * face the ground: a heading of 30 gives the angles (90, 30, 0).
 */
#include "game/mission/MinimapCamera.h"

#include "engine/core/Reflection.h"
#include "engine/math/Quat.h"

void MinimapCamera::LateUpdate() {
    // No roll: the map stays level whatever the heading.
    const float heading = playerObj->transform().localEulerAngles().y;
    transform().SetRotation(engine::Quat::Euler(90.0f, heading, 0.0f));
}

void MinimapCamera::Reflect(engine::TypeBuilder<MinimapCamera>& t) {
    t.Field("playerObj", &MinimapCamera::playerObj, engine::Need::Required);
}

COURIER_TYPE(MinimapCamera)
