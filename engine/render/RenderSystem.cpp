#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screenshot.h"

namespace engine {
namespace {

RenderSystem* current = nullptr;

// Takes window events before the input system (order 100) reads its devices.
class WindowEventSystem : public EngineSystem {
public:
    void PollInput() override {
        if (current) current->PumpEvents();
    }
};

const bool kRegistered = RegisterSystem(900, [](Engine& e) { return std::make_unique<RenderSystem>(e); }) &&
                         RegisterSystem(50, [](Engine&) { return std::make_unique<WindowEventSystem>(); });

}  // namespace

RenderSystem::RenderSystem(Engine& engine) {
    current = this;
    RenderSettings::Reset();
    if (engine.options().headless) return;
    WindowSettings settings;
    window_ = Window::Open(settings, startError_);
    if (window_) renderer_ = Renderer::Create(startError_);
    if (!renderer_) {
        Log::Error("render: " + startError_);
        window_.reset();
        return;
    }
    Log::Info("render: " + window_->description());
}

RenderSystem::~RenderSystem() {
    renderer_.reset();
    window_.reset();
    if (current == this) current = nullptr;
}

RenderSystem* RenderSystem::Current() { return current; }

void RenderSystem::PumpEvents() {
    if (window_) window_->PollEvents();
}

void RenderSystem::SetFrameSize(int width, int height) {
    if (!window_) return;
    SDL_SetWindowSize(window_->sdlWindow(), width, height);
    const glm::ivec2 size = window_->drawableSize();
    Screen::width = size.x;
    Screen::height = size.y;
}

bool RenderSystem::ReadLastFrame(Image& out) const { return renderer_ && framesDrawn_ && renderer_->ReadFrame(out); }

void RenderSystem::ApplyCursor() {
    const int state = static_cast<int>(Cursor::lockState) * 2 + (Cursor::visible ? 1 : 0);
    if (state == cursorState_) return;
    cursorState_ = state;
    SDL_SetRelativeMouseMode(Cursor::lockState == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowGrab(window_->sdlWindow(), Cursor::lockState == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(Cursor::visible && Cursor::lockState != CursorLockMode::Locked ? SDL_ENABLE : SDL_DISABLE);
}

void RenderSystem::EndFrame() {
    if (!renderer_) {
        if (!Screenshot::pending().empty()) {
            Log::Warning("screenshot " + Screenshot::pending().string() + " not taken: nothing is drawn in a headless run");
            Screenshot::ClearPending();
        }
        return;
    }
    ApplyCursor();
    const glm::ivec2 size = window_->drawableSize();
    Screen::width = size.x;
    Screen::height = size.y;

    FrameQuality quality;
    renderer_->BeginFrame(size, quality);
    renderer_->ComposeScene(PostEffect{});
    renderer_->EndFrame();
    framesDrawn_ = true;
    WriteScreenshot();
    window_->Swap();
}

void RenderSystem::WriteScreenshot() {
    if (Screenshot::pending().empty()) return;
    const std::filesystem::path path = Screenshot::pending();
    Screenshot::ClearPending();
    Image image;
    std::string error;
    if (!renderer_->ReadFrame(image) || !Screenshot::WritePng(path, image, &error))
        Log::Error("screenshot " + path.string() + " not written: " + error);
    else
        Log::Info("screenshot written to " + path.string());
}

}  // namespace engine
