/*
 * Keeps the data path and link handler in function-local statics, built on first use, and passes
 * focus changes on to the current world.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
std::string& DataPath() {
    static std::string path;
    return path;
}
std::function<void(std::string_view)>& UrlHandler() {
    static std::function<void(std::string_view)> handler;
    return handler;
}
}  // namespace

const std::string& Application::persistentDataPath() { return DataPath(); }
void Application::SetPersistentDataPath(std::string path) { DataPath() = std::move(path); }

void Application::OpenURL(std::string_view url) {
    if (UrlHandler()) UrlHandler()(url);
    else Log::Info("OpenURL: " + std::string(url));
}

void Application::SetOpenURLHandler(std::function<void(std::string_view)> handler) {
    UrlHandler() = std::move(handler);
}

// The flag is stored before delivery, so a callback reading isFocused() sees the new value;
// without a current world only the flag changes.
void Application::SetFocus(bool focused) {
    focused_ = focused;
    if (World::HasCurrent()) World::Current().DeliverFocus(focused);
}

}  // namespace engine
