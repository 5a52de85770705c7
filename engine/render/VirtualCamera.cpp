/*
 * Computes third-person shots and keeps the list of live cameras. Enabling a camera stamps it,
 * resets its damping and lists it; UpdateShot then damps the target's position, builds the
 * shoulder, arm and camera points from it, and shortens both stretches where something blocks
 * them. The result goes into the state and back onto the object's own transform.
 */
#include "engine/render/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

ComponentRegistry<VirtualCamera>& Live() {
    static ComponentRegistry<VirtualCamera> cameras(ListOrder::Kept, 32);
    return cameras;
}

uint64_t nextStamp = 0;

// The yaw part of a rotation: the turn about world up that faces the same way on the ground.
glm::quat Heading(glm::quat q) {
    glm::vec3 f = q * glm::vec3(0, 0, 1);
    f.y = 0.0f;
    if (glm::dot(f, f) < 1e-8f) {
        // Looking straight down: the top of the view points the way it faces.
        f = q * glm::vec3(0, 1, 0);
        f.y = 0.0f;
    }
    // Forward and up of a unit rotation can't both be vertical, so this is only a last resort.
    if (glm::dot(f, f) < 1e-8f) return Quat::identity();
    return Quat::LookRotation(f, {0, 1, 0});
}

}  // namespace

CameraPose BlendPoses(const CameraPose& a, const CameraPose& b, float t) {
    // Clamped once here, which is why the field of view can use the unclamped blend.
    t = Mathf::Clamp01(t);
    return {a.position + (b.position - a.position) * t, Quat::Slerp(a.rotation, b.rotation, t),
            Mathf::LerpUnclamped(a.fieldOfView, b.fieldOfView, t)};
}

float DampStep(float amount, float dampTime, float dt) {
    if (dt <= 0.0f) return 0.0f;
    if (dampTime <= 0.0f) return amount;
    constexpr float kLogResidual = 4.60517019f;  // -ln(0.01)
    // Exponential decay, so the result doesn't depend on how the time is cut up. An offset of 10
    // with a damping time of 0.5 moves 9.9 in one step of 0.5 s; two steps of 0.25 s leave 1 and
    // then 0.1, the same total.
    return amount * (1.0f - std::exp(-kLogResidual / dampTime * dt));
}

void VirtualCamera::Reflect(TypeBuilder<VirtualCamera>& t) {
    t.Field("follow", &VirtualCamera::follow)
        .Field("shoulderOffset", &VirtualCamera::shoulderOffset)
        .Field("verticalArmLength", &VirtualCamera::verticalArmLength)
        .Field("cameraSide", &VirtualCamera::cameraSide)
        .Field("cameraDistance", &VirtualCamera::cameraDistance)
        .Field("damping", &VirtualCamera::damping)
        .Field("priority", &VirtualCamera::priority)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("cameraCollisionFilter", &VirtualCamera::cameraCollisionFilter)
        .Field("cameraRadius", &VirtualCamera::cameraRadius);
}

const std::vector<VirtualCamera*>& VirtualCamera::liveCameras() { return Live().items(); }

void VirtualCamera::OnEnable() {
    // Stamps start at 1, so 0 means not enabled yet.
    activationStamp_ = ++nextStamp;
    // A camera switched on again jumps to its target instead of gliding from where it was left.
    hasPrevious_ = false;
    state_ = CameraPose{transform().position(), transform().rotation(), fieldOfView};
    Live().Add(this, listed_);
}

void VirtualCamera::OnDisable() { Live().Remove(listed_); }

void VirtualCamera::UpdateShot(float dt) {
    state_.fieldOfView = fieldOfView;
    GameObject* target = follow.tryGet();
    if (!target) {
        state_.position = transform().position();
        state_.rotation = transform().rotation();
        return;
    }
    const Transform& tt = target->transform();
    const glm::vec3 targetPos = tt.position();
    const glm::quat targetRot = tt.rotation();
    const glm::quat heading = Heading(targetRot);
    if (!hasPrevious_) {
        dampedTarget_ = targetPos;
        hasPrevious_ = true;
    } else {
        // Damp the target's movement in its own heading axes: sideways, up, forward.
        const glm::vec3 local = glm::inverse(heading) * (targetPos - dampedTarget_);
        // Each axis has its own damping time, so the step is worked out in heading axes and turned
        // back to world axes below.
        const glm::vec3 step(DampStep(local.x, damping.x, dt), DampStep(local.y, damping.y, dt),
                             DampStep(local.z, damping.z, dt));
        dampedTarget_ += heading * step;
    }
    const float side = Mathf::Clamp01(cameraSide);
    // With an x offset of 0.5, side 0 gives -0.5, side 0.5 gives 0 and side 1 gives 0.5.
    const glm::vec3 shoulder(Mathf::LerpUnclamped(-shoulderOffset.x, shoulderOffset.x, side), shoulderOffset.y,
                             shoulderOffset.z);
    const glm::vec3 hand =
        Unblocked(dampedTarget_, dampedTarget_ + heading * shoulder + targetRot * glm::vec3(0, verticalArmLength, 0));
    // Starts from the hand as already pulled in, so a wall beside the shoulder shortens the first
    // stretch before the second is tested.
    state_.position = Unblocked(hand, hand + targetRot * glm::vec3(0, 0, -cameraDistance));
    state_.rotation = targetRot;
    // Should the target go away, the branch above reads this placement, so the shot holds where it
    // was.
    transform().SetPositionAndRotation(state_.position, state_.rotation);
}

glm::vec3 VirtualCamera::Unblocked(glm::vec3 from, glm::vec3 to) const {
    if (cameraCollisionFilter.value == 0) return to;
    const glm::vec3 line = to - from;
    const float length = std::sqrt(glm::dot(line, line));
    // Too short to give a direction; dividing by it would blow up.
    if (length < 1e-5f) return to;
    const glm::vec3 direction = line / length;
    RaycastHit hit;
    // The ray runs cameraRadius past the end, so a wall just behind the wanted point counts too.
    // With a length of 4 and a radius of 0.2, a hit at 4.1 puts the camera at 3.9, and a hit at
    // 0.1 is clamped to 0.
    if (!Physics::Raycast(from, direction, hit, length + cameraRadius, cameraCollisionFilter, QueryTriggerInteraction::Ignore))
        return to;
    return from + direction * std::clamp(hit.distance - cameraRadius, 0.0f, length);
}

}  // namespace engine

COURIER_TYPE(engine::VirtualCamera)
