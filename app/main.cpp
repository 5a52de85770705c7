// courier: the game, in a window or headless.
#include <cstdio>
#include <filesystem>

#include "CommandLine.h"
#include "Watcher.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"

int main(int argc, char** argv) {
    std::string error;
    auto cl = ParseCommandLine(argc, argv, error);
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
    options.stderrLevel = cl->logLevel;
    options.headless = cl->headless || cl->validate;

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
    if (!cl->inputScript.empty()) {
        std::vector<std::string> errors;
        engine::InputSystem* input = engine.system<engine::InputSystem>();
        if (!input || !input->LoadScript(cl->inputScript, errors)) {
            for (const auto& e : errors) std::fprintf(stderr, "courier: %s\n", e.c_str());
            std::fprintf(stderr, "courier: the input script \"%s\" cannot be used\n", cl->inputScript.c_str());
            return 2;
        }
    }
    const std::string scene = cl->scene.empty() ? engine.content().project().firstScene : cl->scene;
    if (scene.empty() || !engine.LoadSceneNow(scene)) {
        std::fprintf(stderr, "courier: cannot load scene \"%s\"\n", scene.c_str());
        return 1;
    }

    const float dt = cl->fixedDt > 0.0f ? cl->fixedDt : 1.0f / 36.0f;
    Watcher watcher(SplitList(cl->watch));
    long frame = 0;
    while (!engine::Application::quitRequested() && (cl->frames < 0 || frame < cl->frames)) {
        engine.Frame(dt);
        watcher.Look(engine);
        ++frame;
    }
    watcher.Final(engine);
    const std::filesystem::path record = std::filesystem::path(engine::Application::persistentDataPath()) / "Player.text";
    if (std::filesystem::exists(record))
        std::printf("courier: player record in %s (%ju bytes)\n", record.c_str(),
                    static_cast<uintmax_t>(std::filesystem::file_size(record)));
    std::printf("courier: %ld frames of scene \"%s\" (now in \"%s\")\n", frame, scene.c_str(),
                engine.activeScene().name().c_str());
    return 0;
}
