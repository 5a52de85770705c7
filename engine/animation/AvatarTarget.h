#pragma once
// Named body parts of a character, as target matching and state poses know them, and the
// weights of a match.
#include <glm/vec3.hpp>

namespace engine {

// Content names: "Root", "Body", "LeftFoot", "RightFoot", "LeftHand", "RightHand".
enum class AvatarTarget { Root = 0, Body = 1, LeftFoot = 2, RightFoot = 3, LeftHand = 4, RightHand = 5 };
inline constexpr int kAvatarTargetCount = 6;

// How much of a match to apply: per world axis for the position (0 leaves the axis to the
// animation, 1 matches it fully) and one weight for the rotation.
struct MatchTargetWeightMask {
    glm::vec3 positionXYZWeight{1.0f};
    float rotationWeight = 0.0f;
};

// The part on the other side of the body (a mirrored pose swaps left and right).
constexpr AvatarTarget MirroredTarget(AvatarTarget t) {
    switch (t) {
        case AvatarTarget::LeftFoot: return AvatarTarget::RightFoot;
        case AvatarTarget::RightFoot: return AvatarTarget::LeftFoot;
        case AvatarTarget::LeftHand: return AvatarTarget::RightHand;
        case AvatarTarget::RightHand: return AvatarTarget::LeftHand;
        default: return t;
    }
}

}  // namespace engine
