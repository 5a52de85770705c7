#pragma once
// The app store's in-app review, as a local stand-in with the same shape: request the
// review flow, then launch it with the info that the request gave. Each call returns an
// operation at once; it finishes on the main thread at the start of a later frame, never
// inside the call, and a routine can `co_await` it. Whether a review dialog shows is the
// store's business: the stand-in shows none.
//
//   auto request = manager.RequestReviewFlow();
//   co_await request;
//   if (request->Error() != ReviewErrorCode::NoError) co_return;
//   auto launch = manager.LaunchReviewFlow(request->GetResult());
//   co_await launch;
#include <cstdint>
#include <memory>

#include "engine/core/Awaitable.h"

namespace engine {

enum class ReviewErrorCode {
    NoError = 0,
    StoreNotFound = 1,
    InvalidRequest = 2,        // a launch with review info that no request gave
    ErrorRequestingFlow = 3,
    ErrorLaunchingFlow = 4,
};

const char* ReviewErrorName(ReviewErrorCode code);

// What a successful flow request hands over for the launch.
struct ReviewInfo {
    uint64_t id = 0;  // 0: none
};

struct NoResult {};

// A pending review call and, once done, its outcome.
template <class Result>
class ReviewOperation : public Awaitable {
public:
    bool isDone() const override { return done_; }
    // True once done without an error.
    bool IsSuccessful() const { return done_ && error_ == ReviewErrorCode::NoError; }
    ReviewErrorCode Error() const { return error_; }
    // The result of a successful call; empty otherwise.
    const Result& GetResult() const { return result_; }

private:
    friend class ReviewManager;
    bool done_ = false;
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
    Result result_{};
};

class ReviewManager {
public:
    // Asks the store for a review flow; on success the result holds the info to launch it.
    std::shared_ptr<ReviewOperation<ReviewInfo>> RequestReviewFlow();
    // Launches the flow that `info` stands for.
    std::shared_ptr<ReviewOperation<NoResult>> LaunchReviewFlow(const ReviewInfo& info);

    // Flows launched successfully since the Engine started (any manager).
    static int launchedFlows();
    // Back to a fresh process (each Engine).
    static void Reset();
};

}  // namespace engine
