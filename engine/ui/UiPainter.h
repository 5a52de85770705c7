#pragma once
// Draws the screen-space UI: every enabled canvas (low sorting order first), and in each
// its images, raw images and text labels in hierarchy order (later on top). A canvas
// under another canvas is drawn on its own, in its own turn.
//
// Text labels outside any canvas are text in the world: in their object's x-y plane (read
// looking along the object's forward), kWorldLabelUnits label units to a world unit, the
// point their alignment names (the centre, a corner...) at the object's position. They are
// drawn over the 3D picture, before the canvases.
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Renderer;
class TextLabel;
struct RenderView;

class UiPainter {
public:
    static constexpr int kMaxCanvases = 32;
    static constexpr float kWorldLabelUnits = 10.0f;
    // Queues the UI of this frame on the renderer (after ComposeScene).
    static void Paint(Renderer& renderer);
    // Queues the world's labels as the view sees them (those on layers it draws).
    static void PaintWorldText(Renderer& renderer, const RenderView& view);
    // Whether a label is drawn in the world (enabled, outside every canvas, with text to show).
    static bool IsWorldLabel(const TextLabel& label);
    // Queues one world label; `viewport` in pixels (x, y from the bottom-left, width, height).
    static void PaintWorldLabel(Renderer& renderer, const TextLabel& label, const glm::mat4& viewProjection,
                                glm::vec4 viewport);
};

}  // namespace engine
