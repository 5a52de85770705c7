#pragma once
// The game's scene loader: loads a scene with activation held, shows the loading canvas
// the frame after, moves the progress bar toward the load's progress at a limited rate
// and lets the new scene in once the load reaches 0.9. It survives scene loads; a loader
// created later takes over as the global one.
#include <memory>
#include <string>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/PersistentCalls.h"
#include "engine/core/Routine.h"

namespace engine {
class AsyncOperation;
class Image;
}  // namespace engine

class LevelManager : public engine::Component {
public:
    // The global loader: the last one created.
    static inline engine::Ref<LevelManager> levelManager;

    engine::Ref<engine::Image> progresssBar;      // filled image, may be absent
    engine::Ref<engine::GameObject> loadingCanvas;  // may be absent
    float _target = 0.0f;                          // fill amount the bar moves toward
    bool setLoadingCanvasOn = false;               // show the canvas at the next frame step
    engine::PersistentCalls OnLoadingLevelScreen;  // raised when a load starts

    // Starts loading `sceneName` and returns at once; the caller does not wait.
    void LoadScene(std::string sceneName);

    static void Reflect(engine::TypeBuilder<LevelManager>& t);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine FollowLoad(std::shared_ptr<engine::AsyncOperation> load);
};

// The bar's next fill amount: toward `target` by at most `maxStep`, exactly `target`
// once within reach.
float MoveTowardTarget(float fill, float target, float maxStep);
