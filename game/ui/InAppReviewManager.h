#pragma once
// Counts scene starts and, at set counts that depend on the scene, asks the store for its
// in-app review; each launch that succeeds is counted too.
#include <memory>
#include <optional>

#include "engine/core/Routine.h"
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/services/ReviewManager.h"

class InAppReviewManager : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<InAppReviewManager>& t);

protected:
    void Start() override;

private:
    // Requests the review flow, then launches it; resumed once each call has finished.
    engine::Routine RequestReview();

    std::unique_ptr<engine::ReviewManager> _reviewManager;
    std::optional<engine::ReviewInfo> _playReviewInfo;
    int reviewTimes = 0;  // successful launches, "ReviewShownCount"
    int launchCount = 0;  // starts of scene "1", "LaunchCount"
    int loginCount = 0;   // starts of every scene that carries this, "LogInCount"
};
