/*
 * Scans ahead in Update and, on a jump press, hands the chosen move to a coroutine that plays it
 * over several frames. in_Action spans the whole coroutine and keeps a second move from starting.
 * The move's check must run just before, because the coroutine reads the match point, facing and
 * mirror flag it stored in the action.
 */
#include "game/parkour/ParkourSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "game/parkour/EnvironmentScanner.h"
#include "game/player/MovekitInputs.h"
#include "game/player/ThirdPersonController.h"

void ParkourSystem::Awake() {
    scannerEV = GetComponent<EnvironmentScanner>();
    playerController = GetComponent<Movekit::ThirdPersonController>();
    MovekitInputs = GetComponent<Movekit::MovekitInputs>();
    animator = GetComponent<engine::Animator>();
}

void ParkourSystem::Update() {
    const ObstacleHitData hit = scannerEV->ObstacleCheck();
    if (!hit.forwardHitFound) return;
    inParkouring = true;
    if (!MovekitInputs->jump || in_Action) return;

    // List order is priority: when two moves fit the same height, the earlier one plays.
    for (auto& action : parkourActions) {
        const bool possible = action->CheckIfPossible(hit, transform());
        if (possible && playerController->IsPlayerMoving()) {
            StartCoroutine(DoParkourAction(action));
            break;
        }
        // Uses up the press when this move does not start; the remaining moves are still tried, as
        // jump was read before the loop.
        MovekitInputs->jump = false;
    }
    if (!playerController->IsPlayerMoving() && !OnCantClimbMessageSent.empty())
        OnCantClimbMessageSent.Raise(*this, engine::EventArgs::Empty);
}

// The reference is taken by value so that it lives in the coroutine across its waits.
engine::Routine ParkourSystem::DoParkourAction(engine::Ref<ParkourAction> action_) {
    in_Action = true;
    MovekitInputs->jump = false;
    animator->SetBool("VaultMirror", action_->Mirror);
    playerController->SetControl(true);
    animator->CrossFade(action_->AnimeName(), 0.2f);
    // The cross-fade has to take effect before the animator can report the move as its next state.
    co_await engine::NextFrame{};

    const engine::AnimatorStateInfo animeState = animator->GetNextAnimatorStateInfo(0);
    if (!animeState.IsName(action_->AnimeName())) engine::Log::Warning("Animation state name is wrong");

    // Starting at 0.1, a state 1.2 s long holds the loop for about 1.1 s.
    float timer = 0.1f;
    while (timer <= animeState.length) {
        if (action_->RotateToObstacle()) {
            transform().SetRotation(engine::Quat::RotateTowards(transform().rotation(), action_->TargetRotation,
                                                                playerController->RotateSpeed() * engine::Time::deltaTime));
        }
        if (action_->EnableTargetMatching()) MatchTarget(*action_);
        // Past 0.5 a transition is taken as the blend out of the move; before that it may still be
        // the blend in.
        if (animator->IsInTransition(0) && timer > 0.5f) break;
        timer += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }

    co_await engine::WaitForSeconds{action_->PostAtionDelay()};

    playerController->ResetPlayerValues();
    in_Action = false;
    // Drops a press made during the move, which would otherwise trigger another one at once.
    MovekitInputs->jump = false;
}

void ParkourSystem::MatchTarget(ParkourAction& action) {
    // Called every frame of the move, but asks for a match only when none is running and no blend
    // is in progress.
    if (animator->isMatchingTarget() || animator->IsInTransition(0)) return;
    animator->MatchTarget(action.MatchPos, transform().rotation(), action.MatchBodyParts(),
                          engine::MatchTargetWeightMask{action.MatchingPositionWeight(), 0.0f}, action.MatchStartTime(),
                          action.TargetMatchTime());
}

void ParkourSystem::Reflect(engine::TypeBuilder<ParkourSystem>& t) {
    t.Field("parkourActions", &ParkourSystem::parkourActions);
}

COURIER_TYPE(ParkourSystem)
