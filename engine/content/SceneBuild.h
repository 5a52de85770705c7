#pragma once
// A scene built from its file a few objects at a time, so that a load can run across
// frames while the current scene goes on being drawn. Errors read as in Content.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/LoadErrors.h"

namespace engine {

class Content;
class Scene;
class SceneBuilder;

class SceneBuild {
public:
    // Starts building scenes/<name>.json into `into` (a scene that is not live yet); the
    // content and the scene must outlive the build.
    SceneBuild(Content& content, std::string_view name, Scene& into);
    ~SceneBuild();
    SceneBuild(const SceneBuild&) = delete;
    SceneBuild& operator=(const SceneBuild&) = delete;

    // Builds root objects until at least `objects` objects were made in this step or the
    // scene is whole; true once it is done (whole or failed).
    bool Step(size_t objects);
    bool done() const { return done_; }
    bool failed() const { return failed_; }
    // The part of the scene's root objects built so far, 0 to 1 (1 only when done).
    float fraction() const;
    // Every content error found; valid while the build lives.
    const LoadErrors& errors() const { return errors_; }

private:
    void Finish(bool ok);

    Scene& scene_;
    LoadErrors errors_;
    std::unique_ptr<SceneBuilder> builder_;
    const nlohmann::json* doc_ = nullptr;
    size_t next_ = 0;
    size_t count_ = 0;
    bool done_ = false;
    bool failed_ = false;
};

}  // namespace engine
