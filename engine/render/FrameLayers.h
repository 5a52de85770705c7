#pragma once
// What later modules add to each drawn frame, handed to render so that render reads none
// of them: fx gives the post effect its volumes blend to, ui queues the world's labels and
// the canvases. Each module sets its part once, at start-up.
namespace engine {

class Renderer;
struct PostEffect;
struct RenderView;

struct FrameLayers {
    PostEffect (*postEffect)() = nullptr;                          // none: the picture as it is
    void (*paintWorldText)(Renderer&, const RenderView&) = nullptr;  // over the 3D picture
    void (*paintUi)(Renderer&) = nullptr;                          // after ComposeScene

    static FrameLayers& Get();
};

}  // namespace engine
