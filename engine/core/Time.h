#pragma once
// Frame time. deltaTime is the frame's real time (capped) times timeScale; inside
// FixedUpdate it is the fixed step.
#include <cstdint>

namespace engine {

struct Time {
    static inline float deltaTime = 0.0f;           // seconds, scaled
    static inline float unscaledDeltaTime = 0.0f;   // seconds, real (capped)
    static inline float timeScale = 1.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline float time = 0.0f;                 // scaled seconds since start, at frame start
    static inline float unscaledTime = 0.0f;
    static inline double timeAsDouble = 0.0;
    static inline int64_t frameCount = 0;
    static void Reset();
};

}  // namespace engine
