#include "engine/animation/TwoBoneReach.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

TwoBonePose ReachTwoBones(glm::vec3 start, glm::vec3 target, float upper, float lower, glm::vec3 bendHint) {
    const glm::vec3 toTarget = target - start;
    const float length = glm::length(toTarget);
    const glm::vec3 dir = length > 1e-6f ? toTarget / length : glm::vec3(0.0f, -1.0f, 0.0f);
    // Never quite straight, never folded through itself: the bend stays readable.
    const float reach = std::clamp(length, std::abs(upper - lower) + 1e-3f, (upper + lower) * 0.999f);
    // Law of cosines: how far along the limb the middle joint's foot lies, and how far out.
    const float along = (upper * upper - lower * lower + reach * reach) / (2.0f * reach);
    const float out = std::sqrt(std::max(upper * upper - along * along, 0.0f));
    glm::vec3 bend = bendHint - dir * glm::dot(bendHint, dir);
    if (glm::dot(bend, bend) < 1e-8f) {
        bend = std::abs(dir.y) < 0.9f ? glm::cross(dir, glm::vec3(0, 1, 0)) : glm::cross(dir, glm::vec3(1, 0, 0));
    }
    bend = glm::normalize(bend);
    return TwoBonePose{start + dir * along + bend * out, start + dir * reach};
}

}  // namespace engine
