#pragma once
// A scene change that buttons request: it waits 1 s of scaled time, holding the time
// scale at 1 so that a paused or finished level still counts down, then hands the scene
// name to the loader. A request while one is pending replaces the name and keeps the
// time already counted.
#include <string>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

class ChangeScene : public engine::Component {
public:
    // Requests a change to `sceneName`.
    void JustLoad(std::string sceneName);
    // Requests a change to the active scene (a reload).
    void LoadCurrentScene();

    static void Reflect(engine::TypeBuilder<ChangeScene>& t);

protected:
    void LateUpdate() override;

private:
    std::string _sceneName;
    bool isLoadingScene = false;
    float timerLoad = 1.0f;  // seconds of scaled time left before the change starts
};
