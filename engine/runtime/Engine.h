#pragma once
// The engine instance: content, preferences, the loaded scenes, the modules' systems and
// the frame loop. One exists at a time (Engine::Current()).
//
// Each frame, in this order:
//   1. input is polled and input-action messages are sent;
//   2. physics steps at a fixed 0.02 s of scaled time: FixedUpdate, simulation, reports;
//   3. Start for new components, then Update, in script order;
//   4. routines resume;
//   5. animators update;
//   6. LateUpdate;
//   7. removals take effect (Destroy, Destroy with a delay), then scene activation;
//   8. systems render; preferences are written if they changed.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace engine {

class AsyncOperation;
class Component;
class Content;
class GameObject;
class Object;
class PrefsStore;
class Scene;
class SceneBuild;
class Transform;

struct EngineOptions {
    std::filesystem::path contentDir = COURIER_CONTENT_DIR;
    std::filesystem::path dataDir;  // empty: $XDG_DATA_HOME/courier or ~/.local/share/courier
    bool headless = true;
    bool openGlEs = false;  // OpenGL ES 3.0 instead of desktop OpenGL 3.3
    uint64_t seed = 1;
    LogLevel stderrLevel = LogLevel::Warning;
    bool logToFile = true;
};

class Engine final : public World {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    const EngineOptions& options() const { return options_; }
    Content& content() { return *content_; }
    PrefsStore& prefs() { return *prefs_; }
    // False when project settings could not be read or the data folder cannot be used
    // (errors were logged).
    bool ready() const { return ready_; }

    Scene& activeScene() override { return *active_; }
    Scene& persistentScene() override { return *persistent_; }
    const Scene* loadedScene(int index) const override;

    // Loads a scene from content right away, replacing the active scene. False when it
    // cannot be loaded; every content error is logged.
    bool LoadSceneNow(std::string_view name);
    // The same from scene JSON text (tests, tools); `label` names it in error messages.
    bool LoadSceneFromText(std::string_view json, std::string_view label = "test");

    // Runs one frame; realDeltaTime is capped at Time::maximumDeltaTime.
    void Frame(float realDeltaTime);

private:
    // The world's operations, for the core's own pieces.
    void ListComponent(Component& c) override;
    void UnlistComponent(Component& c) override;
    void QueueDestroy(Object& obj, float delay) override;
    void DontDestroyOnLoad(GameObject& obj) override;
    std::shared_ptr<AsyncOperation> RequestLoad(std::string_view name) override;
    RoutineId StartRoutine(Component& owner, Routine routine) override;
    void StopRoutine(RoutineId id) override;
    void StopRoutines(const Component& owner) override;
    void DeliverFocus(bool focused) override;
    GameObject& Clone(const GameObject& original, Scene& scene, Transform* parent) override;
    void BringToLife(GameObject& root) override;
    GameObject& InstantiateRoot(const GameObject& original, const glm::vec3* position, const glm::quat* rotation) override;

    struct RunningRoutine {
        RoutineId id;
        Routine::Handle handle;
        Component* owner;
        ObjectHandle ownerHandle;
    };
    struct PendingDestroy {
        Object* object;
        ObjectHandle handle;
        double at;
    };

    void RunFixedUpdates();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void ResumeRoutines();
    void ProcessDestroys();
    void ProcessSceneLoads();
    void CompactComponents();
    void RemoveNow(Object& obj);
    // Switches a pooled copy off and leaves it waiting in its template's pool; false when
    // it is not one or the pool is full.
    bool KeepInPool(GameObject& go);
    // A waiting copy of `original`, made like the template again and out of the pool.
    GameObject* TakeFromPool(const GameObject& original);
    void PrewarmPools(const std::vector<GameObject*>& roots);
    void WalkPoolCopy(GameObject& root);  // fills poolWalk_ with the copy's objects
    void RemoveGameObject(GameObject& go);
    void RemoveComponent(Component& c);
    void ActivateStaged(std::unique_ptr<Scene> staged);
    void UnloadScene(Scene& scene);
    bool StageScene(AsyncOperation& op);
    // One frame's step of building the scene of `op`; false when it failed.
    bool BuildStep(AsyncOperation& op);
    bool ResumeOne(RunningRoutine& r);
    void StopRunning(RunningRoutine& r);
    struct Resuming {
        Routine::Handle handle;
        bool stopRequested;
    };
    std::vector<Resuming> resuming_;  // routines resuming now, innermost last

    EngineOptions options_;
    bool ready_ = false;
    std::unique_ptr<Content> content_;
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Component*> scriptOrder_;
    size_t nullEntries_ = 0;
    std::vector<RunningRoutine> routines_;
    RoutineId nextRoutineId_ = 0;
    std::vector<PendingDestroy> destroys_;
    std::vector<GameObject*> poolWalk_;  // a pooled copy's objects, kept to allocate nothing
    std::vector<std::shared_ptr<AsyncOperation>> loads_;
    // The load being built across frames: its operation, scene and build.
    const AsyncOperation* buildingFor_ = nullptr;
    std::unique_ptr<Scene> buildingScene_;
    std::unique_ptr<SceneBuild> building_;
    double fixedAccumulator_ = 0.0;
};

}  // namespace engine
