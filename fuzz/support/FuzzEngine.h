#pragma once
// One headless engine for a whole fuzzing run, on the game's content (so that component
// types, tags and layers are the game's), with a throw-away data folder and a silent log.
// Made on first use, shut down and its data folder removed at exit.
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace fuzz {

class FuzzEngine {
public:
    static engine::Engine& Get() {
        static FuzzEngine instance;
        return *instance.engine_;
    }

private:
    FuzzEngine() {
        std::random_device seed;
        dataDir_ = std::filesystem::temp_directory_path() / ("courier-fuzz-" + std::to_string(seed()));
        std::filesystem::create_directories(dataDir_);
        engine::EngineOptions o;
        o.contentDir = COURIER_CONTENT_DIR;
        o.dataDir = dataDir_;
        o.headless = true;
        o.logToFile = false;
        o.stderrLevel = engine::LogLevel::Off;
        engine_ = std::make_unique<engine::Engine>(o);
    }
    ~FuzzEngine() {
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace fuzz
