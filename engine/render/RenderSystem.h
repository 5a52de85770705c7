#pragma once
// The rendering module's frame work (order 900, the end of the frame): in a window run it
// draws what the cameras see, the post-processing volumes and the UI, writes a requested
// screenshot and shows the frame. Headless runs open no window and touch no GL: the
// system only drops screenshot requests with a warning.
//
// Window events are taken at the start of each frame (a system of order 50, before input)
// and handed on to the input module.
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/render/Renderer.h"
#include "engine/platform/Window.h"

namespace engine {

struct Picture;

class RenderSystem : public EngineSystem {
public:
    explicit RenderSystem(const SystemSetup& setup);
    ~RenderSystem() override;

    // The render system of the running engine, or null.
    static RenderSystem* Current();

    // True when frames are drawn: a window run whose window and GL context opened.
    bool drawing() const { return renderer_ != nullptr; }
    // Why the window or renderer could not start (empty when it did, or headless).
    const std::string& startError() const { return startError_; }
    // Null in headless runs. Valid while the engine lives.
    Window* window() const { return window_.get(); }
    Renderer* renderer() const { return renderer_.get(); }

    // Handles the window's pending events (frame step 1).
    void PumpEvents();
    // Resizes the window (and so the frame) to this many pixels.
    void SetFrameSize(int width, int height);
    // The last drawn frame; false when nothing has been drawn. Without kept frames, valid
    // only until the window shows the next one (offscreen: always).
    bool ReadLastFrame(Picture& out) const;
    // Whether each frame keeps a copy for ReadLastFrame (on by default; costs a full-screen copy).
    void SetKeepFrames(bool keep);

    void EndFrame() override;

private:
    void ApplyCursor();
    void WriteScreenshot();

    std::unique_ptr<Window> window_;  // declared first: the renderer goes before the context
    std::unique_ptr<Renderer> renderer_;
    std::string startError_;
    bool framesDrawn_ = false;
    int cursorState_ = -1;
};

}  // namespace engine
