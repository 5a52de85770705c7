#pragma once
// A headless engine for benchmarks: quiet log, throw-away data folder.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/runtime/Engine.h"

namespace courier::bench {

std::unique_ptr<engine::Engine> MakeBenchEngine(const std::filesystem::path& contentDir = {});

}  // namespace courier::bench
