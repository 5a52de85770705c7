/*
 * Works out what a motion gives at a normalized time, where 1 is one full pass and a loop counts
 * on past 1. Nothing is stored between calls: the caller passes both ends of a step. Root motion
 * is the difference of two placements measured from the motion's start, and events are counted
 * over the same kind of span, so one step may cover several loops.
 */
#include "engine/animation/MotionSampling.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quat.h"

namespace engine {

// Clears every slot first, so without motions the weights stay zero. The search needs thresholds
// in rising order; a value outside them goes wholly to the first or last motion.
void BlendWeights(const AnimatorStateDef& state, float v, std::span<float> out) {
    const size_t n = std::min(state.motions.size(), out.size());
    std::fill(out.begin(), out.end(), 0.0f);
    if (n == 0) return;
    if (n == 1 || v <= state.motions.front().threshold) {
        out[0] = 1.0f;
        return;
    }
    if (v >= state.motions[n - 1].threshold) {
        out[n - 1] = 1.0f;
        return;
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        const float a = state.motions[i].threshold;
        const float b = state.motions[i + 1].threshold;
        if (v < b) {
            // The tests before this one leave a <= v, so v < b makes b - a positive even where
            // thresholds repeat. Thresholds 0, 2, 6 with v = 3 give f = 0.25 and weights 0, 0.75,
            // 0.25.
            const float f = (v - a) / (b - a);
            out[i] = 1.0f - f;
            out[i + 1] = f;
            return;
        }
    }
}

glm::quat YawRotation(float degrees) { return Quat::AngleAxis(degrees, {0.0f, 1.0f, 0.0f}); }

namespace {

struct RootPose {
    glm::vec3 position{0.0f};
    float yaw = 0.0f;
};

// The root's placement since the motion's start; a loop repeats its whole displacement
// once per pass.
RootPose SampleRoot(const AnimationMotion& m, float t, bool loop) {
    RootPose p;
    const glm::vec3 p0 = m.rootPosition.Sample(0.0f);
    const float y0 = m.rootYaw.Sample(0.0f);
    float f = t;
    float cycles = 0.0f;
    if (loop) {
        // Time 2.25 is 2 passes and f = 0.25. Floor also suits negative times: -0.25 is -1 pass
        // and f = 0.75.
        cycles = std::floor(t);
        f = t - cycles;
    } else {
        f = std::clamp(t, 0.0f, 1.0f);
    }
    p.position = m.rootPosition.Sample(f) - p0;
    p.yaw = m.rootYaw.Sample(f) - y0;
    if (cycles != 0.0f) {
        p.position += (m.rootPosition.Sample(1.0f) - p0) * cycles;
        p.yaw += (m.rootYaw.Sample(1.0f) - y0) * cycles;
    }
    return p;
}

}  // namespace

RootDelta RootMotionBetween(const AnimationMotion& m, float t0, float t1, bool loop, bool mirror) {
    RootDelta d;
    if (m.rootPosition.empty() && m.rootYaw.empty()) return d;
    const RootPose a = SampleRoot(m, t0, loop);
    const RootPose b = SampleRoot(m, t1, loop);
    // Into the character's axes at t0: undo the turn the motion had made by then.
    d.position = glm::inverse(YawRotation(a.yaw)) * (b.position - a.position);
    d.yaw = b.yaw - a.yaw;
    // A reflection in x reverses sideways movement and the sense of the turn.
    if (mirror) {
        d.position.x = -d.position.x;
        d.yaw = -d.yaw;
    }
    return d;
}

glm::vec3 BodyPartOffset(const AnimatorController& c, const AnimationMotion& m, AvatarTarget part, float t,
                         bool mirror) {
    if (part == AvatarTarget::Root) return glm::vec3(0.0f);
    // A mirrored left hand is the motion's right hand with x reversed, so the part is swapped
    // before either the curve or the rest pose is read.
    const AvatarTarget source = mirror ? MirroredTarget(part) : part;
    const Vec3Curve& curve = m.bodyParts[static_cast<size_t>(source)];
    glm::vec3 offset = curve.empty() ? c.restPose(source) : curve.Sample(t);
    if (mirror) offset.x = -offset.x;
    return offset;
}

float PoseTime(float t, bool loop) { return loop ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f); }

int EventPasses(float e, float t0, float t1, bool loop, bool includeStart) {
    if (t1 < t0) return 0;
    if (!loop) return (e > t0 && e <= t1) || (includeStart && e == t0) ? 1 : 0;
    // Passes at e + k for whole k >= 0.
    const float before = t0 - e;
    // With e = 0.25, a step from 0.5 to 2.5 gives floor(2.25) - floor(0.25) = 2, the passes at
    // 1.25 and 2.25.
    int n = static_cast<int>(std::floor(t1 - e) - std::floor(before));
    // The difference of floors leaves out a pass exactly at t0, so the first step adds it.
    if (includeStart && before >= 0.0f && std::floor(before) == before) ++n;
    return std::max(n, 0);
}

}  // namespace engine
