#pragma once
// A shot the camera brain can take: a third-person rig behind a follow target, or, with
// no target, the placement of its own object. It is live while its object is active and
// it is enabled; the brain on the main camera takes the live one of highest priority,
// and among equals the one activated last.
//
// The rig, in the target's axes: from the (damped) target position, the shoulder offset
// turned by the target's yaw (its x mirrored by cameraSide: 0 left, 1 right), then the
// vertical arm turned by the target's full rotation, then cameraDistance back along the
// target's forward. The camera looks the way the target faces.
//
// Obstacles: colliders on cameraCollisionFilter (triggers aside) that stand between the
// target and the shoulder, or between the shoulder and the camera, pull the shot in along
// that line to cameraRadius short of the hit, so that no wall fills the view.
#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/RegistrySlot.h"
#include "engine/core/Ref.h"

namespace engine {

// Where a camera stands, where it looks and how wide it sees.
struct CameraPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;  // vertical degrees
};

// Blends two poses (t from 0 to 1, not eased).
CameraPose BlendPoses(const CameraPose& a, const CameraPose& b, float t);
// The part of `amount` that damping lets through in one step of `dt` seconds: with a
// damping time of d seconds, 99% of a standing offset is covered after d seconds.
float DampStep(float amount, float dampTime, float dt);

class VirtualCamera : public Component {
public:
    Ref<GameObject> follow;                           // none: stay at this object's placement
    glm::vec3 shoulderOffset{0.5f, 0.0f, 0.0f};       // units, in the target's yaw axes
    float verticalArmLength = 0.4f;                   // units, along the target's up
    float cameraSide = 1.0f;                          // 0: shoulder on the left, 1: on the right
    float cameraDistance = 4.0f;                      // units behind the arm
    glm::vec3 damping{0.1f, 0.5f, 0.3f};              // seconds to follow the target, per axis of its heading
    int priority = 10;
    float fieldOfView = 40.0f;                        // vertical degrees
    LayerMask cameraCollisionFilter;                  // layers that block the shot (none: no avoidance)
    float cameraRadius = 0.2f;                        // units kept clear in front of a blocking surface

    static void Reflect(TypeBuilder<VirtualCamera>& t);

    bool isLive() const { return isActiveAndEnabled(); }
    // The shot as of the latest camera update (this object's placement before the first).
    // Valid while this component lives.
    const CameraPose& state() const { return state_; }
    // Higher for the camera made live last.
    uint64_t activationStamp() const { return activationStamp_; }

    // Every live virtual camera, in the order they went live. Valid until one goes live
    // or stops being live.
    static const std::vector<VirtualCamera*>& liveCameras();
    // Moves the shot along by one frame of dt seconds and places this object there.
    void UpdateShot(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // `to`, or the point cameraRadius short of the first blocking surface between `from` and `to`.
    glm::vec3 Unblocked(glm::vec3 from, glm::vec3 to) const;

    CameraPose state_;
    glm::vec3 dampedTarget_{0.0f};
    bool hasPrevious_ = false;  // false: the next update snaps to the target
    uint64_t activationStamp_ = 0;
    RegistrySlot listed_;
};

}  // namespace engine
