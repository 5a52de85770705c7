#pragma once
// Drives the second record copy: in every frame from the delivery on it stores twice the
// time left as the copy's XP, writes the copy, reads it back and logs the XP it read.
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace Movekit {
class ThirdPersonController;
}
class MainMission;
class LoadEverything;
class SaveEverything;

class RazizoZezozi : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RazizoZezozi>& t);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<Movekit::ThirdPersonController> thirdPersonController;
    engine::Ref<MainMission> mainMission;
    engine::Ref<LoadEverything> loadEverything;
    engine::Ref<SaveEverything> saveEverything;
    float finishTimer = 0.0f;   // seconds left on the countdown
    bool gameComplete = false;  // the package has been delivered
};
