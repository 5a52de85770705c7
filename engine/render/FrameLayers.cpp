/*
 * Holds the one shared table of frame hooks, built on the first call.
 */
#include "engine/render/FrameLayers.h"

namespace engine {

FrameLayers& FrameLayers::Get() {
    static FrameLayers layers;
    return layers;
}

}  // namespace engine
