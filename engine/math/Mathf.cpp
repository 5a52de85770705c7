/*
 * Stepping, wrapping and spring smoothing of scalars, in linear and angle forms. The angle forms
 * restate the target as current plus the shortest difference, which DeltaAngle gets from Repeat,
 * and then hand over to the linear ones. Nothing is stored here: the spring's velocity lives in
 * the caller's variable, which SmoothDamp both reads and writes.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cfenv>

namespace engine::Mathf {

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) {
    // floor makes negative input wrap upward: -30 with length 360 gives 330. The clamp catches
    // rounding just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 350 to 10, Repeat(-340) is 20 and stays; from 10 to 350 it is 340 and becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The result is not wrapped: 350 toward 10 by 15 gives 365.
    return MoveTowards(current, current + delta, maxDelta);
}

// The spring of "Critically Damped Ease-In/Ease-Out Smoothing" (Game Programming Gems 4),
// with its polynomial approximation of exp(-omega * dt).
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // Limiting the distance shifts the goal the spring sees, so the overshoot test below needs
    // originalTo.
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the goal.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

int RoundToInt(float v) {
    // nearbyint follows the current rounding mode, which is round-to-nearest-even.
    return static_cast<int>(std::nearbyint(v));
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 at 1000; the Epsilon term only
    // matters next to zero.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Atan2(float y, float x) { return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x))); }
float Acos(float v) { return static_cast<float>(std::acos(static_cast<double>(v))); }
float Asin(float v) { return static_cast<float>(std::asin(static_cast<double>(v))); }
float Tan(float radians) { return static_cast<float>(std::tan(static_cast<double>(radians))); }

}  // namespace engine::Mathf
