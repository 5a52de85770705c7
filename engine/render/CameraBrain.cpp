/*
 * Picks the winning virtual camera and writes its pose, eased from the previous shot, to the
 * object's transform and Camera. UpdateBrain works in a fixed order: choose, start or advance the
 * blend, mix the poses into output_, then add the shake. output_ survives between frames as the
 * starting point of the next blend. Shake from AddShake has to arrive before UpdateBrain, which
 * uses it up and zeroes it.
 */
#include "engine/render/CameraBrain.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

ComponentRegistry<CameraBrain>& Enabled() {
    static ComponentRegistry<CameraBrain> brains(ListOrder::Kept, 4);
    return brains;
}

}  // namespace

float BlendEase(float t) {
    t = Mathf::Clamp01(t);
    // The slope is zero at both ends, so a blend starts and stops gently: t = 0.25 gives 0.0625 *
    // 2.5 = 0.156.
    return t * t * (3.0f - 2.0f * t);
}

void CameraBrain::Reflect(TypeBuilder<CameraBrain>& t) { t.Field("defaultBlendTime", &CameraBrain::defaultBlendTime); }

const std::vector<CameraBrain*>& CameraBrain::brains() { return Enabled().items(); }

void CameraBrain::OnEnable() { Enabled().Add(this, listed_); }

void CameraBrain::OnDisable() { Enabled().Remove(listed_); }

float CameraBrain::blendProgress() const {
    if (!blending_ || blendDuration_ <= 0.0f) return 1.0f;
    return Mathf::Clamp01(blendElapsed_ / blendDuration_);
}

void CameraBrain::AddShake(glm::vec3 localOffset, glm::vec3 eulerDegrees) {
    shakeOffset_ += localOffset;
    shakeEuler_ += eulerDegrees;
}

// The highest priority wins, and on a tie the larger activation stamp.
VirtualCamera* CameraBrain::Choose() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : VirtualCamera::liveCameras()) {
        if (!v->isLive()) continue;
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->activationStamp() > best->activationStamp()))
            best = v;
    }
    return best;
}

void CameraBrain::UpdateBrain(float dt) {
    VirtualCamera* best = Choose();
    bool switched = false;
    // output_ and hasOutput_ are kept here, so a camera that goes live later blends from the last
    // pose instead of cutting.
    if (!best) {
        active_.reset();
        blendFrom_.reset();
        blending_ = false;
        shakeOffset_ = shakeEuler_ = glm::vec3(0.0f);
        return;
    }
    if (best != active_.tryGet()) {
        if (hasOutput_ && defaultBlendTime > 0.0f) {
            // Blending away from a blend starts from where the camera is now.
            if (blending_ || !active_) blendFrom_.reset();
            else blendFrom_ = active_;
            fromPose_ = output_;
            blending_ = true;
            switched = true;
            blendElapsed_ = 0.0f;
            blendDuration_ = defaultBlendTime;
        } else {
            blending_ = false;
            blendFrom_.reset();
        }
        active_ = Ref<VirtualCamera>(best);
    }

    const CameraPose& target = best->state();
    // The blend starts from the outgoing shot in the frame of the switch.
    if (blending_ && !switched) blendElapsed_ += dt;
    if (blending_ && blendElapsed_ >= blendDuration_) {
        blending_ = false;
        blendFrom_.reset();
    }
    if (blending_) {
        // While the outgoing shot stays live, its movement carries into the blend. Once it is gone
        // the last fromPose_ is held, and dropping the reference keeps it from jumping back in if
        // it goes live again.
        if (VirtualCamera* from = blendFrom_.tryGet(); from && from->isLive()) fromPose_ = from->state();
        else blendFrom_.reset();
        output_ = BlendPoses(fromPose_, target, BlendEase(blendElapsed_ / blendDuration_));
    } else {
        output_ = target;
    }
    hasOutput_ = true;

    // The shake goes into local copies and not into output_, so a later blend does not start from
    // a shaken pose.
    glm::vec3 position = output_.position + output_.rotation * shakeOffset_;
    glm::quat rotation = output_.rotation * Quat::Euler(shakeEuler_);
    shakeOffset_ = shakeEuler_ = glm::vec3(0.0f);
    transform().SetPositionAndRotation(position, rotation);
    if (Camera* cam = gameObject().FindComponent<Camera>()) cam->fieldOfView = output_.fieldOfView;
}

}  // namespace engine

COURIER_TYPE(engine::CameraBrain)
