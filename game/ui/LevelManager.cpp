/*
 * Loads a scene in the background while a bar shows how far it has come. LoadScene resets the bar
 * and starts FollowLoad, which copies the load's progress into _target once a frame; Update reads
 * _target and moves the bar on its own.
 */
#include "game/ui/LevelManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace {
// With activation held the engine's progress stops here.
constexpr float kHeldProgress = 0.9f;
// The bar rises at most this much per second of scaled time.
constexpr float kBarRate = 3.0f;
}  // namespace

// With a step of 0.05 toward 0.9, 0.5 becomes 0.55 and 0.88 becomes exactly 0.9, so the bar cannot
// overshoot.
float MoveTowardTarget(float fill, float target, float maxStep) {
    if (std::fabs(target - fill) <= maxStep) return target;
    return fill + (target > fill ? maxStep : -maxStep);
}

void LevelManager::Awake() {
    setLoadingCanvasOn = false;
    if (levelManager != this) {
        levelManager = this;
        DontDestroyOnLoad(gameObject());
    }
}

void LevelManager::OnDestroy() {
    // A loader that has already been replaced must not clear its successor's registration.
    if (levelManager == this) levelManager.reset();
}

void LevelManager::LoadScene(std::string sceneName) {
    _target = 0.0f;
    if (progresssBar) progresssBar->SetFillAmount(0.0f);
    OnLoadingLevelScreen.Invoke();
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(sceneName);
    if (load->failed()) return;  // the engine has logged why
    // Held before the coroutine starts, so the scene cannot enter until FollowLoad allows it.
    load->allowSceneActivation = false;
    setLoadingCanvasOn = true;
    StartCoroutine(FollowLoad(std::move(load)));
}

engine::Routine LevelManager::FollowLoad(std::shared_ptr<engine::AsyncOperation> load) {
    for (;;) {
        co_await engine::NextFrame{};
        _target = load->progress();
        // A scene whose content turns out broken ends the load; the engine has logged it.
        if (load->failed()) co_return;
        if (_target >= kHeldProgress) break;
    }
    // Activation does not wait for the bar, which needs 0.3 s to go from 0 to 0.9.
    load->allowSceneActivation = true;
}

void LevelManager::Update() {
    if (progresssBar)
        progresssBar->SetFillAmount(
            MoveTowardTarget(progresssBar->fillAmount(), _target, kBarRate * engine::Time::deltaTime));
    if (loadingCanvas && setLoadingCanvasOn) {
        loadingCanvas->SetActive(true);
        // Cleared so that the canvas is activated once for each load.
        setLoadingCanvasOn = false;
    }
}

void LevelManager::Reflect(engine::TypeBuilder<LevelManager>& t) {
    using T = LevelManager;
    t.Field("progresssBar", &T::progresssBar)
        .Field("loadingCanvas", &T::loadingCanvas)
        .Field("OnLoadingLevelScreen", &T::OnLoadingLevelScreen)
        .Method("LoadScene", &T::LoadScene);
}

COURIER_TYPE(LevelManager)
