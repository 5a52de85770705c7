#pragma once
// Moves a story scene on by itself: when its object first becomes active it requests
// the change to `changeSceneName` through the `ChangeScene` on `changeSceneObj`.
#include <string>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

class ChangeScene;

class ChangeStoryScene : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ChangeStoryScene>& t);

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> changeSceneObj;
    std::string changeSceneName;
    engine::Ref<ChangeScene> changeScene;
};
