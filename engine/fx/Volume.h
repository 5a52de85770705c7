#pragma once
// A post-processing volume: a screen effect (tint, vignette, saturation) with a weight.
// Every enabled volume on an active object takes part; the renderer draws the blend of
// them (Evaluate). Volumes blend in order of priority (low first, then in the order they
// were enabled): each moves the result toward its own values by its weight.
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/RegistrySlot.h"

namespace engine {

// What the screen effects add up to; the defaults change nothing.
struct ScreenEffects {
    glm::vec4 tint{1.0f};    // multiplies the picture's colour (alpha: how much)
    float vignette = 0.0f;   // 0 to 1: how dark the edges get
    float saturation = 0.0f; // -1 grey to 1 doubled; 0 unchanged
    bool operator==(const ScreenEffects&) const = default;
};

class Volume : public Component {
public:
    float weight = 1.0f;     // 0 to 1: how much of this volume shows
    float priority = 0.0f;   // higher blends later, over lower ones
    glm::vec4 tint{1.0f};
    float vignette = 0.0f;
    float saturation = 0.0f;

    static void Reflect(TypeBuilder<Volume>& t);

    // The blend of every taking-part volume (values clamped to their ranges).
    static ScreenEffects Evaluate();
    // The taking-part volumes in blend order. Valid until one is enabled, disabled or removed.
    static const std::vector<Volume*>& active();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RegistrySlot listed_;
};

}  // namespace engine
