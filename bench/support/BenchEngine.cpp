/*
 * Builds engines for benchmarks on shared options and brings one into the first level.
 * MakeBenchEngine leaves the headless option at its default, while MakeDrawingBenchEngine turns it
 * off and hands back an engine only if drawing works. StartLevelOne then plays scripted input from
 * the menu until the level is active.
 */
#include "support/BenchEngine.h"

#include <cstdlib>

#include "engine/core/LoadErrors.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"

namespace courier::bench {

namespace {
engine::EngineOptions BenchOptions() {
    engine::EngineOptions o;
    o.dataDir = std::filesystem::temp_directory_path() / "courier-bench-data";
    o.stderrLevel = engine::LogLevel::Error;
    o.logToFile = false;
    return o;
}
}  // namespace

std::unique_ptr<engine::Engine> MakeBenchEngine(const std::filesystem::path& contentDir) {
    engine::EngineOptions o = BenchOptions();
    if (!contentDir.empty()) o.contentDir = contentDir;
    return std::make_unique<engine::Engine>(o);
}

std::unique_ptr<engine::Engine> MakeDrawingBenchEngine(int width, int height, std::string& whyNot) {
    // The 0 keeps a value already present in the environment. Both are set before the engine is
    // built, as SDL looks at them when it starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::EngineOptions o = BenchOptions();
    o.headless = false;
    auto engine = std::make_unique<engine::Engine>(o);
    engine::RenderSystem* render = engine::RenderSystem::Current();
    if (!render || !render->drawing()) {
        // The reason is copied out now, because returning null destroys the engine.
        whyNot = "no offscreen OpenGL context: " + (render ? render->startError() : std::string("no render system"));
        return nullptr;
    }
    render->SetFrameSize(width, height);
    render->SetKeepFrames(false);  // as the game plays in a window
    return engine;
}

bool StartLevelOne(engine::Engine& engine) {
    constexpr float kFrame = 1.0f / 36.0f;
    engine.LoadSceneNow("Menu");
    engine::LoadErrors errors;
    engine::InputSystem::Current()->LoadScript(std::string(COURIER_CONTENT_DIR) + "/input/level1.json", errors);
    // Gives up after 36 * 30 = 1080 frames, which is 30 seconds of game time.
    for (int i = 0; i < 36 * 30 && engine.activeScene().name() != "1"; ++i) engine.Frame(kFrame);
    if (engine.activeScene().name() != "1") return false;
    for (int i = 0; i < 36; ++i) engine.Frame(kFrame);  // past Start and the first loads
    return true;
}

}  // namespace courier::bench
