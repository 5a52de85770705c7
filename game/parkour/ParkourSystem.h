#pragma once
// Turns a press of jump in front of an obstacle into a parkour move: tries the moves in
// list order, plays the first that fits while the player is moving, and raises the
// cannot-climb event for a player who stands still.
#include <vector>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/parkour/ParkourAction.h"

namespace engine {
class Animator;
}
namespace Movekit {
class MovekitInputs;
class ThirdPersonController;
}  // namespace Movekit
class EnvironmentScanner;

class ParkourSystem : public engine::Component {
public:
    engine::Event<const engine::Object&, const engine::EventArgs&> OnCantClimbMessageSent;

    // Set once the scan has met an obstacle; the controller's jump veto reads it.
    bool InParkour() const { return inParkouring; }

    static void Reflect(engine::TypeBuilder<ParkourSystem>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine DoParkourAction(engine::Ref<ParkourAction> action_);
    void MatchTarget(ParkourAction& action);

    engine::Ref<EnvironmentScanner> scannerEV;
    engine::Ref<Movekit::ThirdPersonController> playerController;
    engine::Ref<Movekit::MovekitInputs> MovekitInputs;
    engine::Ref<engine::Animator> animator;
    bool in_Action = false;
    bool inParkouring = false;
    std::vector<engine::Ref<ParkourAction>> parkourActions;
};
