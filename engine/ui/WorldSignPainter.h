#pragma once
// Draws the world's signs over the 3D picture: sprite renderers and labels outside any
// canvas, unless a still solid (a collider without a body, not a character) stands between
// the eye and the sign's group. Far signs first; the signs under one SortingGroup are drawn together at the
// group's distance, by sorting order (labels count as order 0 and come after sprites of
// the same order), so a bubble's text stays on its own background.
namespace engine {

class Renderer;
struct RenderView;

class WorldSignPainter {
public:
    static constexpr int kMaxSigns = 1024;  // per view; further signs are not drawn
    // Queues the signs the view sees (those on layers it draws).
    static void Paint(Renderer& renderer, const RenderView& view);
};

}  // namespace engine
