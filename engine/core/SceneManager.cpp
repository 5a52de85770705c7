/*
 * Static front for scene loading that forwards to World::Current(), so an engine must exist;
 * LoadScene drops the operation that LoadSceneAsync returns.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/World.h"

namespace engine {

void SceneManager::LoadScene(std::string_view name) { World::Current().RequestLoad(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return World::Current().RequestLoad(name);
}

Scene& SceneManager::GetActiveScene() { return World::Current().activeScene(); }

}  // namespace engine
