#pragma once
// The courier command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

struct CommandLine {
    std::string scene;             // --scene NAME (default: the project's first scene)
    bool headless = false;         // --headless
    long frames = -1;              // --frames N (headless default: until the game quits)
    float fixedDt = 0.0f;          // --fixed-dt S (headless default: 1/36 s)
    uint64_t seed = 1;             // --seed N
    std::string dataDir;           // --data-dir DIR
    std::string contentDir;        // --content DIR
    std::string inputScript;       // --input FILE
    std::string watch;             // --watch PATH[,PATH...]
    std::string screenshot;        // --screenshot FILE
    int windowWidth = 0;           // --window WxH (pixels; 0: the window's default size)
    int windowHeight = 0;
    bool gles = false;             // --gles
    bool validate = false;         // --validate
    bool stats = false;            // --stats
    engine::LogLevel logLevel = engine::LogLevel::Warning;  // --log-level info|warning|error|off
    bool help = false;
};

// Parses argv; on a mistake returns nothing and fills `error`.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::string& error);
const char* Usage();
