#pragma once
// On the main camera: places it from the live virtual camera every frame, blending over
// defaultBlendTime whenever another virtual camera takes over.
//
// It runs in the camera system's end-of-frame step (order 400), after every component's
// LateUpdate, so a follow target moved or turned in LateUpdate is framed the same frame.
// Components that read the camera in Update or LateUpdate see the previous frame's
// placement. With no live virtual camera the brain leaves the camera where it is.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/RegistrySlot.h"
#include "engine/core/Ref.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

class CameraBrain : public Component {
public:
    float defaultBlendTime = 2.0f;  // seconds of scaled time; 0 cuts

    static void Reflect(TypeBuilder<CameraBrain>& t);

    // True while a blend between two shots is under way.
    bool isBlending() const { return blending_; }
    // How far the current blend has come, 0 to 1 (1 when not blending).
    float blendProgress() const;
    // The live virtual camera the brain is on (or blending to), absent when none is live.
    Ref<VirtualCamera> activeCamera() const { return active_; }
    // Moves this frame's output by an offset in the camera's own axes (units) and turns it
    // by Euler angles (degrees); offsets added in one frame sum, and are gone next frame.
    void AddShake(glm::vec3 localOffset, glm::vec3 eulerDegrees);

    // Every enabled brain. Valid until one is enabled, disabled or removed.
    static const std::vector<CameraBrain*>& brains();
    // Chooses the shot, moves the blend on by dt seconds and places the camera.
    void UpdateBrain(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    VirtualCamera* Choose() const;

    Ref<VirtualCamera> active_;
    Ref<VirtualCamera> blendFrom_;  // the outgoing shot while it stays live
    CameraPose fromPose_;           // the outgoing shot as it was when it left
    CameraPose output_;
    bool hasOutput_ = false;
    bool blending_ = false;
    float blendElapsed_ = 0.0f;
    float blendDuration_ = 0.0f;
    glm::vec3 shakeOffset_{0.0f};
    glm::vec3 shakeEuler_{0.0f};
    RegistrySlot listed_;
};

// Ease in and out over a blend: 3t^2 - 2t^3.
float BlendEase(float t);

}  // namespace engine
