#include "support/BenchEngine.h"

namespace courier::bench {

std::unique_ptr<engine::Engine> MakeBenchEngine(const std::filesystem::path& contentDir) {
    engine::EngineOptions o;
    if (!contentDir.empty()) o.contentDir = contentDir;
    o.dataDir = std::filesystem::temp_directory_path() / "courier-bench-data";
    o.stderrLevel = engine::LogLevel::Error;
    o.logToFile = false;
    return std::make_unique<engine::Engine>(o);
}

}  // namespace courier::bench
