#pragma once
// The running application: frame-rate cap, data folder, focus, URL opening, quitting;
// and the screen and cursor it runs on.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Application {
public:
    static inline int targetFrameRate = -1;  // frames per second; -1 = no cap
    // The persistent data folder (no trailing slash).
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // Opens a link through the platform's handler (see services).
    static void OpenURL(std::string_view url);
    static void SetOpenURLHandler(std::function<void(std::string_view)> handler);
    // Asks the frame loop to stop after this frame.
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static void ClearQuit() { quitRequested_ = false; }
    static bool isFocused() { return focused_; }
    // Delivers OnApplicationFocus to every enabled component on an active object.
    static void SetFocus(bool focused);

private:
    static inline bool quitRequested_ = false;
    static inline bool focused_ = true;
};

struct Screen {
    static inline int width = 1920;   // pixels
    static inline int height = 1080;  // pixels
};

enum class CursorLockMode { None, Locked, Confined };

struct Cursor {
    static inline CursorLockMode lockState = CursorLockMode::None;
    static inline bool visible = true;
};

}  // namespace engine
