/*
 * Puts the shared frame clock back to its starting values, except maximumDeltaTime, which keeps
 * its setting.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0.0f;
    timeScale = 1.0f;
    fixedDeltaTime = 0.02f;
    time = unscaledTime = 0.0f;
    timeAsDouble = 0.0;
    frameCount = 0;
}

}  // namespace engine
