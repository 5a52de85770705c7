#pragma once
// Step-wise routines (coroutines) that a component starts and the engine resumes once
// per frame, after Update and before the animators and LateUpdate.
//
//   engine::Routine Blink() {
//       light->SetActive(false);
//       co_await engine::WaitForSeconds{0.5f};   // scaled time: stands still at time scale 0
//       light->SetActive(true);
//       co_await engine::NextFrame{};
//   }
//   StartCoroutine(Blink());
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/Awaitable.h"

namespace engine {

struct NextFrame {};
struct WaitForSeconds {
    float seconds = 0.0f;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, Operation } kind = Kind::None;
    int64_t frame = 0;     // NextFrame: the frame in which it suspended
    double until = 0.0;    // Seconds: scaled time at which it may go on
    std::shared_ptr<Awaitable> operation;
};

using RoutineId = uint64_t;

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(std::shared_ptr<Awaitable> op);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    // Hands the coroutine over to the scheduler.
    Handle release() { return std::exchange(h_, {}); }

private:
    Handle h_;
};

}  // namespace engine
