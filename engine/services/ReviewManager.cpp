/*
 * Hands out review infos and checks them at launch. Each call returns a shared operation at once,
 * and a posted job later fills in its outcome. The job holds its own reference, so the operation
 * outlives a caller that drops it. The counters belong to the process, so one manager can launch
 * another's info.
 */
#include "engine/services/ReviewManager.h"

#include <string>

#include "engine/services/ReviewSettings.h"
#include "engine/services/internal/ServiceQueue.h"

namespace engine {
namespace {

struct Store {
    uint64_t lastInfo = 0;  // infos are handed out in order
    int launched = 0;
};

Store& State() {
    static Store store;
    return store;
}

}  // namespace

const char* ReviewErrorName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::StoreNotFound: return "StoreNotFound";
        case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
        case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    }
    return "?";
}

std::shared_ptr<ReviewOperation<ReviewInfo>> ReviewManager::RequestReviewFlow() {
    auto op = std::make_shared<ReviewOperation<ReviewInfo>>();
    services::Trace("requesting the review flow");
    services::Post([op] {
        if (ReviewSettings::failRequest) {
            op->error_ = ReviewErrorCode::ErrorRequestingFlow;
        } else {
            // Incremented first, so the first id is 1 and 0 stays free for "none".
            op->result_.id = ++State().lastInfo;
        }
        op->done_ = true;
        services::Trace(std::string("review flow request: ") + ReviewErrorName(op->error_));
    });
    return op;
}

std::shared_ptr<ReviewOperation<NoResult>> ReviewManager::LaunchReviewFlow(const ReviewInfo& info) {
    auto op = std::make_shared<ReviewOperation<NoResult>>();
    services::Trace("launching the review flow");
    // `info` is captured by value because the caller's object may be gone when the job runs.
    services::Post([op, info] {
        // After two requests lastInfo is 2: ids 1 and 2 pass, 0 and 3 are invalid. This test
        // precedes failLaunch, so a bad id reports InvalidRequest either way.
        if (info.id == 0 || info.id > State().lastInfo) op->error_ = ReviewErrorCode::InvalidRequest;
        else if (ReviewSettings::failLaunch) op->error_ = ReviewErrorCode::ErrorLaunchingFlow;
        else ++State().launched;
        op->done_ = true;
        services::Trace(std::string("review flow launch: ") + ReviewErrorName(op->error_));
    });
    return op;
}

int ReviewManager::launchedFlows() { return State().launched; }

// Posted jobs are not touched here; GamesPlatform::Reset drops them.
void ReviewManager::Reset() {
    State() = {};
    ReviewSettings::failRequest = false;
    ReviewSettings::failLaunch = false;
}

}  // namespace engine
