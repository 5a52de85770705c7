#pragma once
// A headless engine for benchmarks: quiet log, throw-away data folder.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/runtime/Engine.h"

namespace courier::bench {

std::unique_ptr<engine::Engine> MakeBenchEngine(const std::filesystem::path& contentDir = {});
// The same drawing into an offscreen window of this size (SDL_VIDEODRIVER=offscreen unless
// another driver is named), keeping no copy of its frames, as the game in a window; null,
// with the reason in `whyNot`, when no GL context opens.
std::unique_ptr<engine::Engine> MakeDrawingBenchEngine(int width, int height, std::string& whyNot);

// Level 1 as its script plays it: from the menu, through Play and the first level button,
// then a second into the level. False when the level does not start.
bool StartLevelOne(engine::Engine& engine);

}  // namespace courier::bench
