// courier: the game, in a window or headless.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "CommandLine.h"
#include "EndState.h"
#include "FrameStats.h"
#include "Watcher.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/FileAccess.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/runtime/Engine.h"

namespace {

// Only asks whether a variable is set, not whether a display answers.
bool DisplayThere() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
}

// Frames at real time, capped by Application::targetFrameRate, until the window closes,
// the game quits or `frames` have run.
long RunWindowed(engine::Engine& engine, const CommandLine& cl, Watcher& watcher) {
    using Clock = std::chrono::steady_clock;
    long frame = 0;
    Clock::time_point last = Clock::now();
    const Clock::time_point begin = last;
    FrameStats stats;
    while (!engine::Application::quitRequested() && (cl.frames < 0 || frame < cl.frames)) {
        const Clock::time_point start = Clock::now();
        float real = std::chrono::duration<float>(start - last).count();
        last = start;
        // last was taken just before the loop, so the first measured time would be close to zero;
        // a usual frame's length stands in for it. A fixed step from the command line still goes
        // first.
        if (frame == 0) real = 1.0f / 36.0f;
        engine.Frame(cl.fixedDt > 0.0f ? cl.fixedDt : real);
        if (cl.stats) {
            // Taken before the watcher prints and before the sleep, so the figures cover
            // engine.Frame alone.
            const Clock::time_point done = Clock::now();
            stats.Add(std::chrono::duration<double>(done - start).count(), std::chrono::duration<double>(done - begin).count());
        }
        watcher.Look(engine);
        ++frame;
        // The wait is counted from the frame's start: at a rate of 36 the next one is due 27.8 ms
        // after it, so 10 ms of work leaves about 17.8 ms to sleep. When the work took longer, the
        // moment has passed and sleep_until returns at once. The rate is read anew each frame, and
        // zero or less means no cap.
        if (engine::Application::targetFrameRate > 0)
            std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                                      1.0 / engine::Application::targetFrameRate)));
    }
    // Prints the frames left over from the last unfinished period.
    if (cl.stats) stats.Report(std::chrono::duration<double>(Clock::now() - begin).count(), stdout);
    return frame;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto cl = ParseCommandLine(argc, argv, error);
    // Exit code 2 stands for a command line or input script that cannot be used, 1 for a failure
    // in the content or the run.
    if (!cl) {
        std::fprintf(stderr, "courier: %s\n%s", error.c_str(), Usage());
        return 2;
    }
    if (cl->help) {
        std::fputs(Usage(), stdout);
        return 0;
    }

    engine::EngineOptions options;
    if (!cl->contentDir.empty()) options.contentDir = cl->contentDir;
    options.dataDir = cl->dataDir;
    options.seed = cl->seed;
    options.openGlEs = cl->gles;
    options.stderrLevel = cl->logLevel;
    // A window when a display is there (or a driver is named); a screenshot without one
    // draws offscreen on Mesa.
    const bool windowed = !cl->headless && !cl->validate && (DisplayThere() || !cl->screenshot.empty());
    // Must come before the Engine is made, because SDL reads the variable when its video starts.
    // windowed is already worked out, as DisplayThere would answer true from here on.
    if (windowed && !DisplayThere()) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    options.headless = !windowed;

    // Checks the content with an engine of its own and returns before any scene is loaded.
    if (cl->validate) {
        options.logToFile = false;
        engine::Engine engine(options);
        auto errors = engine.content().ValidateAll();
        for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
        std::printf("courier: content %s (%zu error%s)\n", errors.empty() ? "is valid" : "has errors", errors.size(),
                    errors.size() == 1 ? "" : "s");
        return errors.empty() ? 0 : 1;
    }

    engine::Engine engine(options);
    if (!engine.ready()) return 1;
    // Loaded ahead of the scene and the first frame, so a bad script ends the run before anything
    // is played.
    if (!cl->inputScript.empty()) {
        engine::LoadErrors errors;
        engine::InputSystem* input = engine.system<engine::InputSystem>();
        if (!input || !input->LoadScript(cl->inputScript, errors)) {
            for (const auto& e : errors) std::fprintf(stderr, "courier: %s\n", e.c_str());
            std::fprintf(stderr, "courier: the input script \"%s\" cannot be used\n", cl->inputScript.c_str());
            return 2;
        }
    }
    // A scene named on the command line goes before the project's first one. Having neither is an
    // error.
    const std::string scene = cl->scene.empty() ? engine.content().project().firstScene : cl->scene;
    if (scene.empty() || !engine.LoadSceneNow(scene)) {
        std::fprintf(stderr, "courier: cannot load scene \"%s\"\n", scene.c_str());
        return 1;
    }

    Watcher watcher(SplitList(cl->watch));
    long frame = 0;
    if (windowed) {
        engine::RenderSystem* render = engine.system<engine::RenderSystem>();
        if (!render || !render->drawing()) {
            std::fprintf(stderr, "courier: no window: %s\n", render ? render->startError().c_str() : "no renderer");
            return 1;
        }
        // Only a screenshot taken after the run needs each frame kept past its showing.
        render->SetKeepFrames(!cl->screenshot.empty());
        // Testing the width is enough: the parser sets both sizes or fails.
        if (cl->windowWidth > 0) render->SetFrameSize(cl->windowWidth, cl->windowHeight);
        frame = RunWindowed(engine, *cl, watcher);
        if (!cl->screenshot.empty()) {
            engine::Picture picture;
            // Stays the reason when ReadLastFrame fails, since WritePng is then not called and
            // cannot put its own there.
            std::string why = "nothing was drawn";
            if (!render->ReadLastFrame(picture) || !engine::Screenshot::WritePng(cl->screenshot, picture, &why)) {
                std::fprintf(stderr, "courier: screenshot \"%s\" not written: %s\n", cl->screenshot.c_str(), why.c_str());
                return 1;
            }
            std::printf("courier: screenshot written to %s (%dx%d)\n", cl->screenshot.c_str(), picture.width,
                        picture.height);
        }
    } else {
        // Each frame gets the same step however long it took, and the loop never sleeps. With the
        // default step, 360 frames feed the engine 10 seconds, usually in far less real time.
        const float dt = cl->fixedDt > 0.0f ? cl->fixedDt : 1.0f / 36.0f;
        using Clock = std::chrono::steady_clock;
        const Clock::time_point begin = Clock::now();
        FrameStats stats;
        // Quitting is looked at between frames, so the frame that asks for it is still finished,
        // watched and counted.
        while (!engine::Application::quitRequested() && (cl->frames < 0 || frame < cl->frames)) {
            const Clock::time_point start = Clock::now();
            engine.Frame(dt);
            if (cl->stats) {
                const Clock::time_point done = Clock::now();
                stats.Add(std::chrono::duration<double>(done - start).count(),
                          std::chrono::duration<double>(done - begin).count());
            }
            watcher.Look(engine);
            ++frame;
        }
        if (cl->stats) stats.Report(std::chrono::duration<double>(Clock::now() - begin).count(), stdout);
    }
    if (engine::Application::quitRequested()) std::printf("courier: the game quit\n");
    watcher.Final(engine);
    const std::filesystem::path record = std::filesystem::path(engine::Application::persistentDataPath()) / "Player.text";
    // Prints nothing when there is no such record or it is not a regular file.
    if (const engine::FileInfo info = engine::Examine(record); info.kind == engine::FileKind::Regular)
        std::printf("courier: player record in %s (%ju bytes)\n", record.c_str(), info.size);
    // Always 16 digits with leading zeros, so the lines of two runs can be compared as text. The
    // cast gives the type that the j in the format expects.
    std::printf("courier: end state %016jx\n", static_cast<uintmax_t>(EndStateHash(engine)));
    // Names both the scene the run began with and the active one, as the game may have changed
    // scenes on the way.
    std::printf("courier: %ld frames of scene \"%s\" (now in \"%s\")\n", frame, scene.c_str(),
                engine.activeScene().name().c_str());
    return 0;
}
