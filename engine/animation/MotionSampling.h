#pragma once
// The maths of playing motions, apart from any scene: blend weights, root motion between
// two times, body-part offsets and the passes of an event time.
#include <span>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/AnimatorController.h"

namespace engine {

// Weights of a state's motions (summing to 1) for a value of its blend parameter: the two
// motions whose thresholds surround the value share it linearly. `out` has a slot per motion.
void BlendWeights(const AnimatorStateDef& state, float blendValue, std::span<float> out);

// Root motion from normalized time t0 to t1 (unbounded: loops count), in the character's
// own axes at t0: the displacement in metres and the turn in degrees about +y.
struct RootDelta {
    glm::vec3 position{0.0f};
    float yaw = 0.0f;
};
RootDelta RootMotionBetween(const AnimationMotion& motion, float t0, float t1, bool loop, bool mirror);

// Offset of a body part from the root at normalized time t, in the root's axes. A mirrored
// motion is reflected across the root's x axis, left and right swapped.
glm::vec3 BodyPartOffset(const AnimatorController& controller, const AnimationMotion& motion, AvatarTarget part,
                         float t, bool mirror);

// The time within one pass at which to read a pose: the fraction of a loop, or the time
// held between 0 and 1.
float PoseTime(float t, bool loop);

// How many times an event at normalized time `e` is passed when the state's time moves from
// t0 to t1: (t0, t1], or [t0, t1] for the first step after the state was entered.
int EventPasses(float e, float t0, float t1, bool loop, bool includeStart);

// The turn of `degrees` about the vertical axis.
glm::quat YawRotation(float degrees);

}  // namespace engine
