/*
 * Registers the names of AvatarTarget's values during static initialization.
 */
#include "engine/animation/AvatarTarget.h"

#include "engine/core/Reflection.h"

namespace {
// Each number repeats its enumerator's value, so change both together.
[[maybe_unused]] const bool avatarTargetNames = engine::RegisterEnum<engine::AvatarTarget>(
    {{"Root", 0}, {"Body", 1}, {"LeftFoot", 2}, {"RightFoot", 3}, {"LeftHand", 4}, {"RightHand", 5}});
}  // namespace
