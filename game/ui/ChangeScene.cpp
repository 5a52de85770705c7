/*
 * Defers a scene change until a short countdown has run. JustLoad and LoadCurrentScene only store
 * a name and raise a flag; LateUpdate does the waiting and hands the name to LevelManager. A
 * second request during the wait replaces the name without restarting the countdown.
 */
#include "game/ui/ChangeScene.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/ui/LevelManager.h"

void ChangeScene::JustLoad(std::string sceneName) {
    _sceneName = std::move(sceneName);
    isLoadingScene = true;
}

void ChangeScene::LoadCurrentScene() {
    _sceneName = engine::SceneManager::GetActiveScene().name();
    isLoadingScene = true;
}

void ChangeScene::LateUpdate() {
    if (!isLoadingScene) return;
    // Repeated in every waiting frame, so a changed time scale does not carry over into the next
    // scene.
    engine::Time::timeScale = 1.0f;
    timerLoad -= engine::Time::deltaTime;
    if (timerLoad > 0.0f) return;
    if (LevelManager::levelManager) {
        LevelManager::levelManager->LoadScene(_sceneName);
        engine::Log::Info("Cheers");
    } else {
        // Without a loader the change cannot happen; say so once instead of every frame.
        engine::Log::Error("No scene loader in the game: \"" + _sceneName + "\" is not loaded");
    }
    // Reached with or without a loader, so a failed request is not retried and the next one waits
    // a full second.
    isLoadingScene = false;
    timerLoad = 1.0f;
}

void ChangeScene::Reflect(engine::TypeBuilder<ChangeScene>& t) {
    using T = ChangeScene;
    t.Method("JustLoad", &T::JustLoad).Method("LoadCurrentScene", &T::LoadCurrentScene);
}

COURIER_TYPE(ChangeScene)
