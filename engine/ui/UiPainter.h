#pragma once
// Draws the screen-space UI: every enabled canvas (low sorting order first), and in each
// its images, raw images and text labels in hierarchy order (later on top). A canvas
// under another canvas is drawn on its own, in its own turn.
//
// Text labels outside any canvas are text in the world: in their object's x-y plane (read
// looking along the object's forward), kWorldLabelUnits label units to a world unit, the
// point their alignment names (the centre, a corner...) at the object's position. They are
// drawn over the 3D picture, before the canvases.
namespace engine {

class Renderer;
struct RenderView;

class UiPainter {
public:
    static constexpr int kMaxCanvases = 32;
    static constexpr float kWorldLabelUnits = 10.0f;
    // Queues the UI of this frame on the renderer (after ComposeScene).
    static void Paint(Renderer& renderer);
    // Queues the world's labels as the view sees them (those on layers it draws).
    static void PaintWorldText(Renderer& renderer, const RenderView& view);
};

}  // namespace engine
