/*
 * Turns each thing a routine can co_await into a RoutineWait stored in its promise, then suspends;
 * whoever holds the handle reads it to judge when to resume.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = RoutineWait{RoutineWait::Kind::NextFrame, Time::frameCount, 0.0, nullptr};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    // The deadline is fixed at suspension: 0.5 seconds awaited at 12.0 gives 12.5.
    wait = RoutineWait{RoutineWait::Kind::Seconds, Time::frameCount, Time::timeAsDouble + w.seconds, nullptr};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(std::shared_ptr<Awaitable> op) {
    wait = RoutineWait{RoutineWait::Kind::Operation, Time::frameCount, 0.0, std::move(op)};
    return {};
}

}  // namespace engine
