#pragma once
// Two-bone reaching: where the middle joint (elbow, knee) of a limb goes so that its end
// (wrist, ankle) reaches a target, the bend on the side of a hint direction.
#include <glm/vec3.hpp>

namespace engine {

struct TwoBonePose {
    glm::vec3 middle{0.0f};  // elbow or knee
    glm::vec3 end{0.0f};     // where the end got to: the target, or as near as the limb reaches
};

// The limb from `start` with bones of `upper` and `lower` length reaching for `target`,
// bending toward `bendHint` (any direction not along the limb).
TwoBonePose ReachTwoBones(glm::vec3 start, glm::vec3 target, float upper, float lower, glm::vec3 bendHint);

}  // namespace engine
