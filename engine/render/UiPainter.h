#pragma once
// Draws the screen-space UI: every enabled canvas (low sorting order first), and in each
// its images, raw images and text labels in hierarchy order (later on top). A canvas
// under another canvas is drawn on its own, in its own turn.
namespace engine {

class Renderer;

class UiPainter {
public:
    static constexpr int kMaxCanvases = 32;
    // Queues the UI of this frame on the renderer (after ComposeScene).
    static void Paint(Renderer& renderer);
};

}  // namespace engine
