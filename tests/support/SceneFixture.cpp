/*
 * Gives each test its own data folder, log capture and engine. The engine starts on first use, so
 * a test that needs other options calls StartEngine before anything that reaches engine(). Scene
 * loading, stepping and lookup all go through that accessor, while the counting helpers read the
 * captured log.
 */
#include "support/SceneFixture.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace courier::test {

std::filesystem::path MakeTempDir(std::string_view tag) {
    // One generator per process, randomly seeded, so repeated calls with the same tag get
    // different folder names.
    static std::mt19937_64 rng{std::random_device{}()};
    auto dir = std::filesystem::temp_directory_path() /
               ("courier-" + std::string(tag) + "-" + std::to_string(rng()));
    std::filesystem::create_directories(dir);
    return dir;
}

std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

SceneFixture::SceneFixture() : dataDir_(MakeTempDir("data")) {
    // Clearing first keeps lines captured by an earlier test out of this one's counts.
    engine::Log::ClearCapture();
    engine::Log::StartCapture();
}

SceneFixture::~SceneFixture() {
    // The engine goes first, while its data folder still exists and capture is still on.
    engine_.reset();
    engine::Log::StopCapture();
    engine::Log::ClearCapture();
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dataDir_, ec);
}

void SceneFixture::StartEngine(const std::filesystem::path& contentDir, bool headless) {
    // Destroys the old engine before the new one is built, so two never overlap. The data folder
    // is kept, so a restart sees files written earlier.
    engine_.reset();
    engine::EngineOptions o;
    if (!contentDir.empty()) o.contentDir = contentDir;
    o.dataDir = dataDir_;
    o.stderrLevel = engine::LogLevel::Off;
    o.logToFile = false;
    o.headless = headless;
    // The render tests run a second time on OpenGL ES (see tests/CMakeLists.txt).
    o.openGlEs = std::getenv("COURIER_TEST_GLES") != nullptr;
    engine_ = std::make_unique<engine::Engine>(o);
}

engine::Engine& SceneFixture::engine() {
    if (!engine_) StartEngine();
    return *engine_;
}

void SceneFixture::LoadScene(std::string_view json) {
    // The lambda runs only on failure and adds the whole log to the message. ASSERT_TRUE returns
    // from this function alone, so the calling test carries on.
    ASSERT_TRUE(engine().LoadSceneFromText(json, "test-scene")) << [&] {
        std::string all;
        for (const auto& l : log()) all += l.text + "\n";
        return all;
    }();
}

void SceneFixture::LoadFixture(std::string_view name) {
    LoadScene(ReadText(std::filesystem::path(COURIER_TEST_FIXTURES) / name));
}

void SceneFixture::LoadContentScene(std::string_view name) {
    ASSERT_TRUE(engine().LoadSceneNow(name)) << [&] {
        std::string all;
        for (const auto& l : log()) all += l.text + "\n";
        return all;
    }();
}

void SceneFixture::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine().Frame(dt);
}

engine::GameObject& SceneFixture::Find(std::string_view path) {
    // Searches the loaded scenes by index until a null one; the first match wins.
    for (int s = 0;; ++s) {
        const engine::Scene* scene = engine().loadedScene(s);
        if (!scene) break;
        if (auto found = scene->FindPath(path)) return *found;
    }
    throw std::runtime_error("no object at " + std::string(path));
}

int SceneFixture::CountLog(std::string_view text) const {
    int n = 0;
    for (const auto& l : log())
        if (l.text == text) ++n;
    return n;
}

int SceneFixture::CountLogContaining(std::string_view part, engine::LogLevel level) const {
    int n = 0;
    // Counts matching lines, so a line holding the text twice adds one.
    for (const auto& l : log())
        if (l.level == level && l.text.find(part) != std::string::npos) ++n;
    return n;
}

std::vector<std::string> SceneFixture::LogTexts(engine::LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& l : log())
        if (l.level == level) out.push_back(l.text);
    return out;
}

}  // namespace courier::test
