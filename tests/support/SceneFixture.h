#pragma once
// Test fixture: a fresh engine with a throw-away data folder, a scene from JSON text or a
// fixture file, frames stepped with a fixed frame time, objects found by path and the
// captured log.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"

namespace courier::test {

class SceneFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 36.0f;

    SceneFixture();
    ~SceneFixture() override;

    // Starts the engine (content folder: the game's, unless given); headless unless told
    // otherwise (render tests open an offscreen window).
    void StartEngine(const std::filesystem::path& contentDir = {}, bool headless = true);
    engine::Engine& engine();
    // Loads scene JSON text; fails the test on content errors.
    void LoadScene(std::string_view json);
    // Loads tests/fixtures/<name>.
    void LoadFixture(std::string_view name);
    // Loads a scene of the game's content.
    void LoadContentScene(std::string_view name);
    void Step(int frames = 1, float dt = kFrame);
    // Runs frames until `done` holds or `maxFrames` pass; true when it held.
    template <class F>
    bool StepUntil(F done, int maxFrames, float dt = kFrame) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step(1, dt);
        }
        return done();
    }

    engine::GameObject& Find(std::string_view path);
    template <class T>
    T& Get(std::string_view path) {
        T* c = Find(path).FindComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + std::string(path));
        return *c;
    }

    const std::vector<engine::LogLine>& log() const { return engine::Log::captured(); }
    // Captured lines at `level` (any level when omitted) with exactly this text.
    int CountLog(std::string_view text) const;
    int CountLogContaining(std::string_view part, engine::LogLevel level) const;
    std::vector<std::string> LogTexts(engine::LogLevel level) const;
    void ClearLog() { engine::Log::ClearCapture(); }

    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Engine> engine_;
};

std::string ReadText(const std::filesystem::path& p);
// A fresh empty folder under the system's temporary folder.
std::filesystem::path MakeTempDir(std::string_view tag);

}  // namespace courier::test
