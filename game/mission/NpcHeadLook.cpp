/*
 * LookAtPosition moves the aim target and raises a flag, and Update eases the rig's weight toward
 * the goal that the flag selects.
 */
#include "game/mission/NpcHeadLook.h"

#include "engine/animation/Rig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace {
constexpr float kFadeRate = 12.0f;  // per second
}

void NpcHeadLook::LookAtPosition(glm::vec3 lookAtPos) {
    isLookingAtPosition = true;
    headLookTransform->transform().SetPosition(lookAtPos);
}

void NpcHeadLook::Update() {
    const float goal = isLookingAtPosition ? 1.0f : 0.0f;
    // Closes a share of the remaining gap: at 0.02 s a frame the share is 0.24, so the weight goes
    // 0, 0.24, 0.42. The clamp keeps a frame longer than 1/12 s from overshooting the goal.
    rig->weight += (goal - rig->weight) * engine::Mathf::Clamp01(engine::Time::deltaTime * kFadeRate);
}

void NpcHeadLook::Reflect(engine::TypeBuilder<NpcHeadLook>& t) {
    using engine::Need;
    t.Field("rig", &NpcHeadLook::rig, Need::Required).Field("headLookTransform", &NpcHeadLook::headLookTransform, Need::Required);
}

COURIER_TYPE(NpcHeadLook)
