/*
 * Opens the window, GL and the renderer at start, then draws one whole frame at the end of each
 * engine frame. A small second system takes window events early in the frame and reaches the
 * render system through a shared pointer. EndFrame runs in a fixed order: shadows, cameras into
 * textures, cameras onto the screen, post effect, world text, UI, screenshot, swap. In a headless
 * run, or when start-up failed, there is no renderer and the drawing steps are skipped.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/FrameLayers.h"
#include "engine/render/GlFunctions.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screenshot.h"

namespace engine {
namespace {

// Set by the constructor and cleared by the destructor; null while no render system exists.
RenderSystem* current = nullptr;

// Takes window events before the input system (order 100) reads its devices.
class WindowEventSystem : public EngineSystem {
public:
    void PollInput() override {
        if (current) current->PumpEvents();
    }
};

// The limit lets EndFrame keep its cameras in a fixed array without allocating. Enabled cameras
// beyond it are left out in list order, before sorting by depth.
constexpr size_t kMaxCameras = 32;

RenderView ViewOf(const Camera& camera, Renderer& renderer) {
    RenderView v;
    v.view = camera.worldToCameraMatrix();
    v.projection = camera.projectionMatrix();
    v.position = camera.transform().position();
    v.forward = camera.transform().forward();
    v.cullingMask = camera.cullingMask;
    const glm::vec4 r = camera.rect;
    const float x = Mathf::Clamp01(r.x), y = Mathf::Clamp01(r.y);
    // The size is cut to what is left beside the corner: x 0.75 with width 0.5 gives width 0.25,
    // so the viewport stays inside the target.
    v.viewport = {x, y, Mathf::Clamp(r.z, 0.0f, 1.0f - x), Mathf::Clamp(r.w, 0.0f, 1.0f - y)};
    v.clearColor = RenderSettings::skyColor;
    // Without a target texture v.target keeps its default, and DrawScene draws into the screen's
    // scene buffer.
    if (const RenderTexture* t = camera.targetTexture.tryGet()) v.target = &renderer.TargetFor(*t);
    return v;
}

// The && means that the second system is registered only when the first registration returns true.
const bool kRegistered = RegisterSystem(900, [](const SystemSetup& e) { return std::make_unique<RenderSystem>(e); }) &&
                         RegisterSystem(50, [](const SystemSetup&) { return std::make_unique<WindowEventSystem>(); });

}  // namespace

RenderSystem::RenderSystem(const SystemSetup& setup) {
    current = this;
    RenderSettings::Reset();
    // Labels measure with the fonts headless too: read them now, not in a frame.
    Font::Get(Font::Face::Regular);
    Font::Get(Font::Face::Bold);
    if (setup.headless) return;
    WindowSettings settings;
    settings.openGlEs = setup.openGlEs;
    // Each step needs the one before: GL functions need the window's context, and the renderer
    // needs the functions. A failed step leaves its reason in startError_ and the later steps are
    // passed over.
    window_ = Window::Open(settings, startError_);
    if (window_ && !gl::LoadFunctions(settings.openGlEs, startError_)) window_.reset();
    if (window_) renderer_ = Renderer::Create(startError_);
    if (window_) {
        // Pads are optional: without the subsystem the game still plays by keys and touch.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            Log::Info(std::string("render: no game controller support: ") + SDL_GetError());
        // The input system is looked up for each event rather than captured, so events that arrive
        // while there is none are dropped.
        window_->SetEventSink([](const SDL_Event& e) {
            if (InputSystem* input = InputSystem::Current()) input->HandleSdlEvent(e);
        });
    }
    // Reached with a null renderer whichever step failed; dropping the window too keeps the rule
    // that both exist or neither does.
    if (!renderer_) {
        Log::Error("render: " + startError_);
        window_.reset();
        return;
    }
    // GetString can return null, in which case "?" is logged instead.
    const auto* version = reinterpret_cast<const char*>(gl::GetString(GL_VERSION));
    const auto* gpu = reinterpret_cast<const char*>(gl::GetString(GL_RENDERER));
    std::string api = version ? version : "?";
    if (api.rfind("OpenGL", 0) != 0) api = "OpenGL " + api;  // desktop drivers give the number alone
    Log::Info("render: " + window_->videoDriver() + ", " + api + " on " +
              (gpu ? gpu : "?"));
}

RenderSystem::~RenderSystem() {
    // The renderer's destructor deletes GL objects, so it has to run while the window's context
    // still exists.
    renderer_.reset();
    window_.reset();
    // Leaves the pointer alone when a newer render system has already taken it over.
    if (current == this) current = nullptr;
}

RenderSystem* RenderSystem::Current() { return current; }

void RenderSystem::PumpEvents() {
    if (window_) window_->PollEvents();
}

void RenderSystem::SetFrameSize(int width, int height) {
    if (!window_) return;
    SDL_SetWindowSize(window_->sdlWindow(), width, height);
    // The size is read back because the drawable can differ from the requested size, for example
    // on a high-density display.
    const glm::ivec2 size = window_->drawableSize();
    Screen::width = size.x;
    Screen::height = size.y;
}

// framesDrawn_ keeps the read from running before the first EndFrame has given the renderer a
// frame.
bool RenderSystem::ReadLastFrame(Picture& out) const { return renderer_ && framesDrawn_ && renderer_->ReadFrame(out); }

void RenderSystem::SetKeepFrames(bool keep) {
    if (renderer_) renderer_->SetKeepFrames(keep);
}

void RenderSystem::ApplyCursor() {
    // Packs both settings into one number, so the SDL calls below run only after a change; a lock
    // state of 1 with a visible cursor gives 3. Callers must have a window.
    const int state = static_cast<int>(Cursor::lockState) * 2 + (Cursor::visible ? 1 : 0);
    if (state == cursorState_) return;
    cursorState_ = state;
    SDL_SetRelativeMouseMode(Cursor::lockState == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowGrab(window_->sdlWindow(), Cursor::lockState == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
    // Locked hides the cursor even when Cursor::visible is true.
    SDL_ShowCursor(Cursor::visible && Cursor::lockState != CursorLockMode::Locked ? SDL_ENABLE : SDL_DISABLE);
}

void RenderSystem::EndFrame() {
    if (!renderer_) {
        if (!Screenshot::pending().empty()) {
            Log::Warning("screenshot " + Screenshot::pending().string() + " not taken: nothing is drawn in a headless run");
            // Cleared so that the warning comes once per request and not on every frame.
            Screenshot::ClearPending();
        }
        return;
    }
    ApplyCursor();
    const glm::ivec2 size = window_->drawableSize();
    Screen::width = size.x;
    Screen::height = size.y;

    const RenderPipelineSettings& pipeline = QualitySettings::renderPipeline();
    // Only three fields are taken from the pipeline settings; the rest of FrameQuality, such as
    // the shadow distance, keeps its defaults.
    FrameQuality quality;
    quality.renderScale = pipeline.renderScale;
    quality.msaa = pipeline.msaa;
    quality.shadows = pipeline.shadows;
    renderer_->BeginFrame(size, quality);

    // Cameras by depth (stable for equal depths); render textures before the screen, so
    // that the UI shows this frame's pictures.
    std::array<const Camera*, kMaxCameras> cameras{};
    size_t count = 0;
    for (const Camera* c : Camera::allCameras())
        if (c->isActiveAndEnabled() && count < kMaxCameras) cameras[count++] = c;
    // An insertion sort in place: the strict comparison never swaps equal depths, so depths 1, 0,
    // 0 end as the second, third and first camera.
    for (size_t i = 1; i < count; ++i)
        for (size_t j = i; j > 0 && cameras[j - 1]->depth > cameras[j]->depth; --j) std::swap(cameras[j - 1], cameras[j]);
    // The main camera (or the first on the screen) frames the shadows and the world's text.
    const Camera* shadowCamera = Camera::main().tryGet();
    // A main camera that draws into a texture does not show the screen's view, so the first screen
    // camera in depth order is used instead.
    if (shadowCamera && shadowCamera->targetTexture) shadowCamera = nullptr;
    for (size_t i = 0; i < count && !shadowCamera; ++i)
        if (!cameras[i]->targetTexture) shadowCamera = cameras[i];
    // Must come before DrawScene, which samples the shadow map. The map is drawn once and shared
    // by every camera of the frame.
    if (shadowCamera) renderer_->RenderShadows(ViewOf(*shadowCamera, *renderer_));
    bool screenDrawn = false;
    // Pass 0 draws the cameras with a target texture, pass 1 those for the screen.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < count; ++i) {
            const bool toTexture = static_cast<bool>(cameras[i]->targetTexture);
            if (toTexture != (pass == 0)) continue;
            // Outside the cameras' viewports the screen is black, not an old picture.
            if (!toTexture && !screenDrawn) {
                renderer_->ClearScene({0, 0, 0, 1});
                screenDrawn = true;
            }
            renderer_->DrawScene(ViewOf(*cameras[i], *renderer_));
        }
    // With no screen camera the scene buffer would still hold an older picture.
    if (!screenDrawn) renderer_->ClearScene({0, 0, 0, 1});
    const FrameLayers& layers = FrameLayers::Get();
    renderer_->ComposeScene(layers.postEffect ? layers.postEffect() : PostEffect{});
    // Painted after the scene is composed, so the post effect does not touch the text.
    if (shadowCamera && layers.paintWorldText) layers.paintWorldText(*renderer_, ViewOf(*shadowCamera, *renderer_));
    if (layers.paintUi) layers.paintUi(*renderer_);
    renderer_->EndFrame();
    framesDrawn_ = true;
    // Before Swap, because without a kept copy the picture is read from the window's own buffer,
    // whose content is not dependable once it has been shown.
    WriteScreenshot();
    window_->Swap();
}

void RenderSystem::WriteScreenshot() {
    if (Screenshot::pending().empty()) return;
    const std::filesystem::path path = Screenshot::pending();
    // Cleared before the attempt, so a path that cannot be written fails once and is not tried
    // again each frame.
    Screenshot::ClearPending();
    Picture image;
    std::string error;
    if (!renderer_->ReadFrame(image) || !Screenshot::WritePng(path, image, &error))
        Log::Error("screenshot " + path.string() + " not written: " + error);
    else
        Log::Info("screenshot written to " + path.string());
}

}  // namespace engine
