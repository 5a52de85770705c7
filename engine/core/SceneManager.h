#pragma once
// Scene loading by name from content, in single mode: the loaded scene replaces the
// active one; objects kept with DontDestroyOnLoad stay.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Awaitable.h"

namespace engine {

class Scene;

// A load in progress. The scene is built a few objects a frame (one load at a time, in
// request order); progress climbs with the part built and reaches 0.9 when the scene is
// whole, where it is held while allowSceneActivation is false; activation takes it to 1
// and isDone.
class AsyncOperation : public Awaitable {
public:
    float progress() const { return progress_; }
    bool isDone() const override { return done_; }
    // The scene could not be loaded (unknown name or content errors, which were logged).
    bool failed() const { return failed_; }
    bool allowSceneActivation = true;

private:
    friend class Engine;
    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    std::unique_ptr<Scene> staged_;
};

class SceneManager {
public:
    // A load builds root objects each frame until about this many objects were made.
    static inline int objectsPerLoadStep = 24;
    // Replaces the active scene at the end of this frame.
    static void LoadScene(std::string_view name);
    // Starts reading a scene; it becomes active at the end of the first frame in which it
    // is read and allowSceneActivation is true.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static Scene& GetActiveScene();
};

}  // namespace engine
