#pragma once
// The game's SDL2 window with an OpenGL 3.3 core or an OpenGL ES 3.0 context (render loads
// the GL functions into it). Window events (close, resize, focus) are handled here; every event is also
// handed to the event sink (input).
#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

union SDL_Event;
struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title = "Courier";
    int width = 1280;   // pixels
    int height = 720;   // pixels
    bool resizable = true;
    bool vsync = true;
    bool openGlEs = false;  // an OpenGL ES 3.0 context, as phones have
};

class Window {
public:
    // Opens the window and makes its GL context current; null with the reason in `error`
    // when any step fails (no display, no GL 3.3 or ES 3.0).
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Receives every event after the window has looked at it; set once (input).
    void SetEventSink(std::function<void(const SDL_Event&)> sink) { sink_ = std::move(sink); }
    // Handles the pending events: a close asks the application to quit, a resize updates
    // Screen, focus changes reach the components.
    void PollEvents();
    void Swap();

    // The size of the GL drawable in pixels.
    glm::ivec2 drawableSize() const;
    bool closeRequested() const { return closeRequested_; }
    // SDL's video driver name, for the log.
    const std::string& videoDriver() const { return videoDriver_; }
    SDL_Window* sdlWindow() const { return window_; }
    bool openGlEs() const { return openGlEs_; }

private:
    Window() = default;
    void HandleEvent(const SDL_Event& e);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool closeRequested_ = false;
    bool openGlEs_ = false;
    std::string videoDriver_;
    std::function<void(const SDL_Event&)> sink_;
};

}  // namespace engine
