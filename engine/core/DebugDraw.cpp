#include "engine/core/DebugDraw.h"

namespace engine {
namespace {
std::vector<DebugLine>& Lines() {
    static std::vector<DebugLine> lines = [] {
        std::vector<DebugLine> v;
        v.reserve(256);
        return v;
    }();
    return lines;
}
}  // namespace

void Debug::DrawLine(glm::vec3 from, glm::vec3 to, glm::vec4 color) {
    auto& l = Lines();
    // A fixed budget per frame keeps a runaway drawer from growing memory.
    if (l.size() < 4096) l.push_back(DebugLine{from, to, color});
}
const std::vector<DebugLine>& Debug::lines() { return Lines(); }
void Debug::ClearLines() { Lines().clear(); }

}  // namespace engine
