/*
 * Keeps posted work in one list without a lock, so for a single thread, and runs it in posting
 * order; a job that throws a std::exception is logged and the rest still run.
 */
#include "engine/services/internal/ServiceQueue.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/GamesPlatform.h"

namespace engine::services {
namespace {

std::vector<std::function<void()>>& Pending() {
    static std::vector<std::function<void()>> pending;
    return pending;
}

}  // namespace

void Post(std::function<void()> work) { Pending().push_back(std::move(work)); }

void RunPosted() {
    if (Pending().empty()) return;
    std::vector<std::function<void()>> now;
    // Emptying the shared list first lets running work call Post: new items go to the shared list,
    // not the one being looped over.
    now.swap(Pending());
    for (auto& work : now) {
        // A callback into a component that fails is reported like any component callback.
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("GameServices: a callback failed: ") + e.what());
        }
    }
}

void DropPosted() { Pending().clear(); }

void Trace(std::string_view text) {
    if (GamesPlatform::DebugLogEnabled) Log::Info(std::string("GameServices: ").append(text));
}

}  // namespace engine::services
