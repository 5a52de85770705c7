/*
 * Requests a scene change as soon as its object awakes. The delay and the load itself belong to
 * the ChangeScene found on the assigned object.
 */
#include "game/ui/ChangeStoryScene.h"

#include "engine/core/Reflection.h"
#include "game/ui/ChangeScene.h"

void ChangeStoryScene::Awake() {
    changeScene = changeSceneObj->GetComponent<ChangeScene>();
    changeScene->JustLoad(changeSceneName);
}

void ChangeStoryScene::Reflect(engine::TypeBuilder<ChangeStoryScene>& t) {
    using T = ChangeStoryScene;
    t.Field("changeSceneObj", &T::changeSceneObj, engine::Need::Required)
        .Field("changeSceneName", &T::changeSceneName)
        .Check([](const T& s) -> std::string {
            // An unassigned reference is left to the Required rule.
            if (s.changeSceneObj && !s.changeSceneObj->FindComponent<ChangeScene>())
                return "changeSceneObj carries no ChangeScene";
            return {};
        });
}

COURIER_TYPE(ChangeStoryScene)
